/*
 * Decides, once a frame, what the simulated thumb does. Act first observes the level, then lets a
 * tap in progress go on, and otherwise steers the run, plays the finish or looks for a button that
 * leads past the screen. Steering is left to the driver, and the random kind mixes in taps and
 * whims. The timing rests on counting calls to Act, so a skipped or doubled call would shift it.
 */
#include "playtest/player/Player.h"

#include "framework/ui/screens/ScreensManager.h"
#include "game/crowd/CrowdBase.h"
#include "game/finishes/boxing/FinishBoxingScreen.h"
#include "game/finishes/cannon/CannonTargetingPowerUiController.h"
#include "game/level/LevelBase.h"
#include "playtest/player/Controls.h"

namespace throng {

namespace {

constexpr int GlanceFrames = 10;
/// A button is tapped when it has been the way onward for two looks running.
constexpr int LookFrames = 45;
/// On a screen with no button that it knows, it tries the others after this many looks.
constexpr int LooksBeforeGuessing = 16;
constexpr int PunchFrames = 12;
constexpr float FullPower = 0.99f;
constexpr float FeeblePower = 0.3f;
/// A larger change of the power bar in one frame is not its swing, but the first sight of it.
constexpr float LargestPowerStep = 0.1f;

// The random player.
constexpr int WhimFrames = 40;
constexpr float WanderChance = 0.2f;
constexpr float StandChance = 0.05f;
/// In each frame.
constexpr float TapChanceInRun = 0.004f;
constexpr float TapChanceElsewhere = 0.03f;

}  // namespace

Player::Player(PlayerKind kind, std::uint64_t seed) : _kind(kind), _random(seed) {
    _thumb.Hover(Thumb::Home());
}

void Player::Act() {
    Observe();
    if (_thumb.ContinueTap() || (_kind == PlayerKind::Random && TapAtRandom()))
        return;
    const LevelState state = _level ? _level->CurrentBaseLevelState() : LevelState::None;
    if (_canSteer && (state == LevelState::Menu || state == LevelState::Match)) {
        // The menu must have been open for more than 90 frames, so the run starts on the 91st; a
        // match already going is steered at once.
        if (state == LevelState::Match || _framesAtMenu > MenuFrames)
            Run();
        return;
    }
    _thumb.Hover(Thumb::Home());
    if (state == LevelState::PreFinish)
        PlayFinish();
    else if (IsEvery(LookFrames))
        GetPastScreens();
}

void Player::Observe() {
    ++_frame;
    // What was learnt about the old level is dropped, so the new menu gets its full wait and the
    // driver plans from scratch.
    if (const Ref<LevelBase> level = LevelBase::Current(); level != _level) {
        _level = level;
        _driver = {};
        _framesAtMenu = 0;
        _canSteer = false;
        _fruitlessLooks = 0;
    }
    if (!_level)
        return;
    const LevelState state = _level->CurrentBaseLevelState();
    if (state != LevelState::Menu && state != LevelState::Match)
        return;
    _driver.Watch(*_level);
    if (IsEvery(GlanceFrames))
        _canSteer = CanSteerFrom(Thumb::Home());
    _framesAtMenu += _canSteer && state == LevelState::Menu;
}

void Player::Run() {
    if (_kind == PlayerKind::Random && IsEvery(WhimFrames))
        ChangeWhim();
    switch (_whim) {
    case Whim::PlayWell: _driver.Drive(*_level, _thumb, _kind == PlayerKind::Bad); break;
    case Whim::Wander: _driver.Steer(*_level, _thumb, _wanderX); break;
    case Whim::Stand: _thumb.Lift(); break;
    }
}

void Player::ChangeWhim() {
    const float roll = _random.Value();
    // One roll settles it: 0.03 stands, 0.1 wanders and 0.6 plays well. The good and the bad
    // player never come here and keep PlayWell.
    _whim = roll < StandChance ? Whim::Stand : (roll < StandChance + WanderChance ? Whim::Wander : Whim::PlayWell);
    _wanderX = _random.Range(-1.0f, 1.0f) * _level->MaxSideOffset();
}

void Player::PlayFinish() {
    const Ref<ScreenBase> screen = ScreensManager::Instance()->GetCurrentScreen();
    if (!screen || !screen->IsShown())
        return;
    if (const auto powerBar = screen->Object().GetComponentInChildren<CannonTargetingPowerUiController>())
        AimCannon(powerBar->Progress());
    else if (screen.As<FinishBoxingScreen>() && _kind != PlayerKind::Bad && IsEvery(PunchFrames))
        _thumb.BeginTap(Thumb::Home());
}

void Player::AimCannon(float power) {
    const float rise = power - std::exchange(_lastPower, power);
    // The power is projected ahead by the length of a tap, at its present pace. A falling bar
    // projects lower and is left to swing back. The bad player goes by the present power instead.
    const float powerAtRelease = power + rise * Thumb::TapFrames;
    const bool isTime = _kind == PlayerKind::Bad ? power < FeeblePower : powerAtRelease >= FullPower;
    if (isTime && std::abs(rise) < LargestPowerStep)
        _thumb.BeginTap(Thumb::Home());
}

void Player::GetPastScreens() {
    const std::vector<Control> controls = ReachableControls();
    if (const std::optional<Control> onward = WayOnward(controls)) {
        _fruitlessLooks = 0;
        // The same name must lead onward in two looks running, 45 frames apart, so a button that
        // shows only in passing is not tapped.
        if (std::exchange(_intendedButton, onward->Name) == onward->Name)
            _thumb.BeginTap(onward->TouchPoint);
        return;
    }
    _intendedButton.clear();
    if (!_level || ++_fruitlessLooks < LooksBeforeGuessing)
        return;
    // The count keeps rising, so each look tries the next: with three controls, looks 16 to 19 tap
    // the first, the second, the third and then the home point. With no controls the home point is
    // all that is left.
    const std::size_t guess = _fruitlessLooks % (controls.size() + 1);
    _thumb.BeginTap(guess < controls.size() ? controls[guess].TouchPoint : Thumb::Home());
}

bool Player::TapAtRandom() {
    const bool isRunning = _level && _level->CurrentBaseLevelState() == LevelState::Match;
    if (_random.Value() >= (isRunning ? TapChanceInRun : TapChanceElsewhere))
        return false;
    const std::vector<Control> controls = ReachableControls();
    if (controls.empty())
        return false;
    _thumb.BeginTap(controls[_random.Range(0, static_cast<int>(controls.size()))].TouchPoint);
    return true;
}

}  // namespace throng
