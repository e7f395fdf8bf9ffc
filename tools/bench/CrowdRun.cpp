/*
 * Drives the real game through a session, with one simulated finger, so that a benchmark gets a
 * crowd of a known size running along a known road. The constructor goes to the menu, opens a
 * level, presses the finger down, sets the count and lets the crowd form; after that Step advances
 * one frame at a time, and RunTo and Skip are built on it. The crowd is reached through the game's
 * current controller and not through a member, so a level must be open for the static methods.
 */
#include "bench/CrowdRun.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelsManager.h"
#include "game/skins/SkinKinds.h"
#include "playtest/player/Player.h"
#include "playtest/player/Thumb.h"

#include <fmt/format.h>

#include <numbers>

namespace throng {

namespace {

constexpr int Finger = 0;
constexpr int SlotsOfUsualCrowd = 300;
constexpr int FormingFrames = 90;
constexpr float WeavePixels = 90;
constexpr float WeaveSeconds = 2;
constexpr float BombForce = 130;
// Counted in the session's time, and used for both the way to the menu and each RunTo.
constexpr float LongestWaitSeconds = 60;

void OpenLevel(CommonLocationsSettings& levels, std::string_view name) {
    const auto [location, level] = levels.LevelInfoByName(name);
    LevelsManager::Instance()->CreateLevel({.LocationInfo = location, .LevelInfo = level});
}

}  // namespace

void WaitForMenu(Session& session, const std::function<void()>& afterFrame) {
    Player player(PlayerKind::Good, session.Seed());
    // The callback comes before the player's action and before the test, so it also sees the frame
    // on which the menu is found open.
    const auto actUntilMenu = [&] {
        afterFrame();
        player.Act();
        return player.FramesAtMenu() > 0;
    };
    if (!session.WaitUntil(actUntilMenu, LongestWaitSeconds))
        throw std::runtime_error("the menu did not open");
}

CrowdRun::CrowdRun(int memberCount, Steering steering, std::string_view campaignLevel)
    : CrowdRun(memberCount, steering, campaignLevel, memberCount > SlotsOfUsualCrowd ? "WideRun" : "Run") {}

CrowdRun CrowdRun::OnBenchLevel(int memberCount, Steering steering, std::string_view level) {
    // The empty campaign name makes the private constructor choose the benchmark's own levels. The
    // braces build the result in place, so the session is neither copied nor moved.
    return {memberCount, steering, {}, level};
}

CrowdRun::CrowdRun(int memberCount, Steering steering, std::string_view campaignLevel, std::string_view benchLevel)
    : _session({.WatchesLosses = false}), _steering(steering) {
    WaitForMenu(_session);
    if (campaignLevel.empty())
        OpenLevel(*Assets().Load<CommonLocationsSettings>("Benchmark/Levels"), benchLevel);
    else
        OpenLevel(*LevelsManager::Instance()->CurrentLocationsSettings(), campaignLevel);
    _session.Wait(1);
    // The new level has to reach its menu again before a press can start the run.
    WaitForMenu(_session);
    _session.Press(Thumb::Home());
    // From here on Step moves the finger, so the flag must follow the press.
    _isFingerDown = true;
    Step();
    SetMemberCount(memberCount);
    Skip(FormingFrames);
    // The count is checked only on the benchmark's levels; a campaign level may change it while
    // the crowd forms. A distance below 1 means that the crowd has not set off.
    if ((campaignLevel.empty() && Crowd().MemberCount() != memberCount) || Distance() < 1)
        throw std::runtime_error(
            fmt::format("the crowd does not run: {} members at {}", Crowd().MemberCount(), Distance()));
}

Cost CrowdRun::Step() {
    // The path depends on the number of steps and not on the clock, so every run weaves alike.
    // Half a second in, a quarter of the 2-second swing is done, the sine is 1 and the finger is
    // 90 pixels from its resting place. The finger's move stays outside the measured cost.
    const float turns = static_cast<float>(_frame++) * Session::FrameSeconds / WeaveSeconds;
    const float weave =
        _steering == Steering::Weave ? WeavePixels * std::sin(2 * std::numbers::pi_v<float> * turns) : 0;
    _fingerPosition = Thumb::Home() + Vector2(weave + _fingerShift, 0);
    if (_isFingerDown)
        _session.GetDevice().Touch().Move(Finger, _fingerPosition);
    return CostOf([this] { _session.Step(); });
}

void CrowdRun::LiftFinger() {
    _session.GetDevice().Touch().Release(Finger, _fingerPosition);
    _isFingerDown = false;
}

void CrowdRun::Skip(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        Step();
}

void CrowdRun::RunTo(float z) {
    // Takes no step if the crowd is already there, and may end slightly past z, since it looks
    // only between frames.
    for (float seconds = 0; Distance() < z; seconds += Session::FrameSeconds) {
        if (seconds > LongestWaitSeconds)
            throw std::runtime_error("the crowd has stopped");
        Step();
    }
}

void CrowdRun::SetMemberCount(int count) {
    // From 200 members to 120 the change is -80, so 80 are removed.
    const int change = count - Crowd().MemberCount();
    if (change > 0)
        Crowd().AddCharactersCountFromGate(change, 1, /*shouldShowEffect=*/false);
    else
        Crowd().RemoveCharacters(-change, /*shouldShowEffect=*/false);
}

void CrowdRun::PutHatsOn() {
    const Ref<ISkinReward> hat = Assets().Load<HatsSkinReward>("Skins/Hats/Cowboy");
    hat->Collect();
    hat->Use();
    // The members are checked only after a frame in which the game can put the hats on.
    Step();
    for (const Ref<RunningCharacter>& member : Crowd().CurrentCharacters()) {
        if (!member->Object().FindDescendant("HatPoint")->GetComponentInChildren<MeshRenderer>())
            throw std::runtime_error("a member has no hat");
    }
}

void CrowdRun::BlowUp(int count) {
    for (int victim = 0; victim < count; ++victim) {
        // Takes whoever is first at that moment, so reaching a new victim relies on the dead one
        // leaving the list at once. The count must not exceed the crowd.
        RunningCharacter& member = *Crowd().CurrentCharacters().front();
        // The lift of 3 throws the victims upwards, and gives a direction even to a member
        // standing on the control point. One that stands 4 to the side at the same height gets (4,
        // 3, 0), which becomes (0.8, 0.6, 0).
        const Vector3 away = member.Object().Position() - Crowd().ControlPoint()->Position() + Axis::Up * 3.0f;
        HealthComponent& health = *member.GetHealthComponent();
        health.TryDamage(
            {.Damage = health.CurrentHealth(), .ForceMultiplier = BombForce, .ForceDirection = Normalized(away)});
    }
}

LevelMultiplicatorCrowdController& CrowdRun::Crowd() {
    return *LevelMultiplicatorCrowdController::Current();
}

float CrowdRun::Distance() {
    return Crowd().ControlPoint()->Position().z;
}

// The positions are copies, so a recorded path stays as it was while the crowd runs on.
std::vector<Vector3> CrowdRun::MemberPositions() {
    std::vector<Vector3> positions;
    for (const Ref<RunningCharacter>& member : Crowd().CurrentCharacters())
        positions.push_back(member->Object().Position());
    return positions;
}

}  // namespace throng
