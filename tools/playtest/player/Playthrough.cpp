/*
 * Plays levels in a session and keeps a record of each attempt. After each frame AfterFrame
 * compares the current level with the last one seen: a new level closes the attempt on the old
 * one, while the same level feeds the statistics and the pictures. The frame then goes into a
 * running hash and past a stall check, which throws when the game no longer gets forward. An
 * attempt begins when a level leaves its menu and joins the list when another level replaces it.
 */
#include "playtest/player/Playthrough.h"

#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/CrowdBase.h"
#include "game/finishes/ChestFinishController.h"
#include "game/finishes/boxing/FinishBoxingController.h"
#include "game/finishes/cannon/FinishCannonController.h"
#include "game/level/LevelBase.h"
#include "game/screens/ResultScreenBase.h"
#include "playtest/Session.h"
#include "playtest/player/Controls.h"

#include <fmt/ranges.h>

#include <bit>

namespace throng {

namespace {

constexpr std::uint64_t HashBasis = 0xcbf29ce484222325;
constexpr std::uint64_t HashPrime = 0x100000001b3;

constexpr float StallSeconds = 90;
/// It may browse the shops for long.
constexpr float RandomStallSeconds = 300;
/// Of the way from the start to the finish line.
constexpr float ProgressSteps = 100;

constexpr float RunShotProgress = 0.5f;
constexpr float FinishShotSeconds = 4.4f;
constexpr int ResultShotFrames = 80;
/// The random player may tap a button as soon as it shows.
constexpr int HastyResultShotFrames = 25;

std::string FinishKind(const LevelBase& level) {
    const Ref<FinishControllerBase> finish = level.FinishController();
    if (finish.As<FinishBoxingController>())
        return "boxing";
    if (finish.As<FinishCannonController>())
        return "cannon";
    return finish.As<ChestFinishController>() ? "chest" : "plain";
}

/// Of the first finger in this frame, in screen widths a second.
float FingerSpeed() {
    // A finger that moves 36 of 1080 pixels in one frame travels 36 / 1080 * 60 = 2 widths a
    // second. Without a touch the speed is 0.
    const Touch* touch = CurrentDevice().Touch().Primary();
    return touch ? glm::length(touch->Delta) / CurrentDevice().Screen().Size.x / Session::FrameSeconds : 0;
}

float CrowdZ(const LevelBase& level) {
    return level.CrowdController()->ControlPoint()->Position().z;
}

/// Sets the counters as if every level before that one had been won.
void MovePlayerTo(const std::string& levelName) {
    CommonLocationsSettings& settings = *CommonLevelsManager::Instance()->CurrentLocationsSettings();
    StatisticsManager& statistics = StatisticsManager::Instance();
    statistics.CompletedLevelsCount.Set(0);
    statistics.CompletedBonusLevelsCount.Set(0);
    std::vector<std::string> names;
    // Walks the campaign from its start and counts each level passed. For the third level of the
    // second location, after a first of five, it stops at location 1, level 2, with seven
    // completed, bonus levels among them unless they have a counter of their own.
    for (int location = 0; std::ssize(names) < settings.LevelsCount(); ++location) {
        statistics.CurrentLocationIndex.Set(location);
        statistics.CurrentLocationLevelIndex.Set(0);
        for (const CommonLevelInfo& level : settings.LocationByIndex(location).LevelInfos) {
            if (level.Name == levelName)
                return;
            names.push_back(level.Name);
            const bool isApart = settings.UseAnotherCounterForBonusLevel() && level.Type == LevelTypes::Bonus;
            (isApart ? statistics.CompletedBonusLevelsCount : statistics.CompletedLevelsCount).Increment();
            statistics.CurrentLocationLevelIndex.Increment();
        }
    }
    throw std::runtime_error(fmt::format("there is no level '{}'{}", levelName, SuggestNearest(levelName, names)));
}

std::string_view StageName(LevelState state) {
    switch (state) {
    case LevelState::Match: return "run";
    case LevelState::PreFinish: return "finish";
    case LevelState::FinishedWin: return "win";
    case LevelState::FinishedLose: return "loss";
    default: return "menu";
    }
}

std::string DescribePlace(Ref<LevelBase> level, const std::string& levelName) {
    std::vector<std::string> buttons;
    for (const Control& control : ReachableControls())
        buttons.push_back(control.Name);
    if (!level)
        return fmt::format("before the first menu; buttons in reach: {}", buttons);
    const Ref<ScreenBase> screen = ScreensManager::Instance()->GetCurrentScreen();
    return fmt::format("in the {} of '{}', with {} members at z = {:.0f}; screen: {}{}; buttons in reach: {}",
                       StageName(level->CurrentBaseLevelState()), levelName, level->CrowdController()->MemberCount(),
                       CrowdZ(*level), screen ? screen->ScreenName() : "none",
                       ScreensManager::Instance()->IsUiBlocked() ? " (blocked)" : "", buttons);
}

}  // namespace

Playthrough::Playthrough(Session& session, PlaythroughOptions options)
    : _session(session), _options(std::move(options)), _player(_options.Kind, session.Seed()), _hash(HashBasis) {}

void Playthrough::Play() {
    while (!IsOver())
        Step();
}

void Playthrough::Step() {
    BeforeFrame();
    _session.Step();
    AfterFrame();
}

void Playthrough::AfterFrame() {
    _hasReachedMenu = _hasReachedMenu || _player.FramesAtMenu() > 0;
    // OpenFirstLevel empties FirstLevel, so this happens once. The rest is skipped in the frame in
    // which the game was restarted.
    if (!_options.FirstLevel.empty() && _player.FramesAtMenu() > 0)
        return OpenFirstLevel();
    const Ref<LevelBase> level = LevelBase::Current();
    if (level && level != _level) {
        // In this frame FollowLevel does not run, so _balance still holds the last reading from
        // the old level, which EndAttempt needs.
        EndAttempt();
        _level = level;
        _stagesSeen = 0;
        _bestProgress = 0;
        _levelName = CommonLevelsManager::Instance()->CurrentLevelInfo()->Name;
    } else if (level) {
        FollowLevel(*level);
        TakePictures(*level);
    }
    if (_attempt)
        _attempt->PeakFingerSpeed = std::max(_attempt->PeakFingerSpeed, FingerSpeed());
    HashFrame(level);
    CheckForStall(level);
}

void Playthrough::OpenFirstLevel() {
    MovePlayerTo(std::exchange(_options.FirstLevel, {}));
    // The game is started again from the save, so that it opens the level as it would for anyone.
    _player = Player(_options.Kind, _session.Seed());
    // Forgotten so that the level after the restart counts as a new one. The counters must be set
    // before Restart, whose quit lets the game save them.
    _level = nullptr;
    _session.Restart();
}

void Playthrough::FollowLevel(const LevelBase& level) {
    const LevelState state = level.CurrentBaseLevelState();
    const float balance = MainMoneyHandler::Instance().Balance();
    // Worked out even at the menu, where it is thrown away: money that comes in between runs must
    // not count for the next attempt. Spending makes the change negative and counts as 0.
    const float income = std::max(0.0f, balance - std::exchange(_balance, balance));
    if (state == LevelState::None || state == LevelState::Menu)
        return;
    if (!_attempt)
        _attempt = Attempt{.Name = _levelName, .Finish = FinishKind(level)};
    // Written anew each frame, so the last state before the level is replaced decides; a level
    // left in the middle of a run is no win.
    _attempt->IsWin = state == LevelState::FinishedWin;
    _attempt->PeakCrowd = std::max(_attempt->PeakCrowd, level.CrowdController()->MemberCount());
    _attempt->Finishers = level.FinishedCharactersCount();
    _attempt->Multiplier = level.CoinsMultiplier();
    _attempt->Coins += income;
    if (state == LevelState::Match) {
        _attempt->Seconds += Session::FrameSeconds;
        _attempt->Distance = std::max(_attempt->Distance, CrowdZ(level));
    } else if (state == LevelState::PreFinish) {
        _attempt->FinishSeconds += Session::FrameSeconds;
    }
}

void Playthrough::EndAttempt() {
    // Cleared even with no attempt, because the picture of the menu is taken before an attempt
    // exists.
    _shotMoments.clear();
    _resultFrames = 0;
    if (!_attempt)
        return;
    // The reward may be paid in the very frame in which the level is replaced.
    _attempt->Coins += std::max(0.0f, MainMoneyHandler::Instance().Balance() - _balance);
    _attempts.push_back(*std::exchange(_attempt, std::nullopt));
    if (OnAttemptEnded)
        OnAttemptEnded(_attempts.back());
}

void Playthrough::TakePictures(const LevelBase& level) {
    // The player runs only once its count is past MenuFrames, so this shows the menu on the last
    // frame before it may steer.
    if (_player.FramesAtMenu() >= Player::MenuFrames)
        ShootOnce("1-menu");
    if (!_attempt)
        return;
    const LevelState state = level.CurrentBaseLevelState();
    if (level.Progress() >= RunShotProgress || state != LevelState::Match)
        ShootOnce("2-run");
    const bool isDecided = state == LevelState::FinishedWin || state == LevelState::FinishedLose;
    // An attempt with no finishers gets no picture of the finish. Otherwise the outcome or 4.4 s
    // of finish sets it off, whichever comes first.
    if (_attempt->Finishers > 0 && (isDecided || _attempt->FinishSeconds >= FinishShotSeconds))
        ShootOnce("3-finish");
    const Ref<ResultScreenBase> result = ScreensManager::Instance()->GetCurrentScreen<ResultScreenBase>();
    const int delay = _options.Kind == PlayerKind::Random ? HastyResultShotFrames : ResultShotFrames;
    // The increment comes last on purpose: frames count only while the outcome is settled and a
    // result screen is current.
    if (isDecided && result && ++_resultFrames >= delay)
        ShootOnce("4-result");
}

void Playthrough::ShootOnce(const std::string& moment) {
    // insert tells whether the moment is new, so later frames do nothing. In the second attempt,
    // at a level named Ramp, the finish is saved as 02-Ramp-3-finish.png.
    if (_shotMoments.insert(moment).second)
        _session.Shot(fmt::format("{:02}-{}-{}", _attempts.size() + 1, _levelName, moment));
}

void Playthrough::HashFrame(Ref<LevelBase> level) {
    // Xor and then multiply, as FNV-1a does, but over whole 32-bit values. The order of the values
    // matters and so does each of their bits, so a change in what is added, or in its order,
    // changes the hash of the same game.
    const auto add = [this](float value) { _hash = (_hash ^ std::bit_cast<std::uint32_t>(value)) * HashPrime; };
    add(_balance);
    if (!level)
        return;
    add(static_cast<float>(level->CurrentBaseLevelState()));
    add(level->CoinsMultiplier());
    for (const Ref<RunningCharacter>& character : level->Characters()) {
        for (int axis = 0; character && axis < 3; ++axis)
            add(character->Object().Position()[axis]);
    }
}

std::string Playthrough::StateHash() const {
    return fmt::format("{:016x}", _hash);
}

void Playthrough::CheckForStall(Ref<LevelBase> level) {
    // Only a step forward counts, so that a game that goes round in a circle, or runs on past a finish line that it
    // will never reach, is a stall too.
    if (level) {
        const LevelState state = level->CurrentBaseLevelState();
        // One bit for each state seen, so coming back to one changes nothing.
        _stagesSeen |= 1u << static_cast<unsigned>(state);
        if (state == LevelState::Match)
            _bestProgress = std::max(_bestProgress, level->Progress());
    }
    // Progress counts in hundredths: from 0.421 to 0.424 the milestone stays at 42, and 0.432
    // makes it 43.
    const decltype(_milestone) milestone{_attempts.size(), _stagesSeen, ToInt(_bestProgress * ProgressSteps)};
    const bool hasAdvanced = std::exchange(_milestone, milestone) != milestone;
    // These are simulated seconds, so a slow machine does not bring a stall on.
    _secondsSinceMilestone = hasAdvanced ? 0 : _secondsSinceMilestone + Session::FrameSeconds;
    const float limit = _options.Kind == PlayerKind::Random ? RandomStallSeconds : StallSeconds;
    if (_secondsSinceMilestone > limit)
        throw std::runtime_error(fmt::format("the game stalled for {} s {}", limit, DescribePlace(level, _levelName)));
}

}  // namespace throng
