#include "soak/play/Mischief.h"

#include "engine/scene/Objects.h"
#include "playtest/Session.h"
#include "playtest/player/Controls.h"
#include "sdk/ads/LocalMediationSdk.h"
#include "soak/Trial.h"

#include <algorithm>

namespace throng {

namespace {

// In each frame.
constexpr float PauseChance = 0.001f;
constexpr float SecondFingerChance = 0.01f;
constexpr float OddFrameChance = 0.004f;
constexpr float AdChangeChance = 0.001f;
/// While a result can be claimed, which takes the random player a few frames.
constexpr float ClaimTwiceChance = 0.1f;

constexpr float WatchChance = 0.8f;
constexpr int VideoFrames = 190;
constexpr int SecondFinger = 1;
constexpr int ClaimingFinger = 2;
constexpr int SecondClaimingFinger = 3;
constexpr int DoubleTapFrames = 3;
/// The result screens' buttons that pay the result: on, with or without a video.
constexpr std::string_view ClaimingNames[] = {"Next", "Multiply", "Retry"};
constexpr int LongestTouchFrames = 40;
constexpr float LargestFingerStep = 60;
constexpr float OddFrameSeconds[] = {0, 0.05f, 0.1f, 0.25f, 0.5f, 1, 3, 30};
/// A negative one is a clock that was set back.
constexpr double PauseSeconds[] = {1, 60, 3600, 3 * 86400, -86400};

}  // namespace

float Mischief::Strike() {
    _watchFramesLeft = std::max(_watchFramesLeft - 1, 0);
    if (_trial.Chance(PauseChance))
        Pause();
    if (_trial.Chance(AdChangeChance))
        ChangeAds();
    UseSecondFinger();
    ClaimTwice();
    if (!_trial.Chance(OddFrameChance))
        return Session::FrameSeconds;
    _trial.Count("long or empty frames");
    return _trial.Pick(OddFrameSeconds);
}

void Mischief::Pause() {
    _trial.Count("pauses");
    _device.Touch().CancelAll();
    Engine::Current().SetPaused(true);
    _device.Clock += FromSeconds(_trial.Pick(PauseSeconds));
    Engine::Current().SetPaused(false);
}

void Mischief::UseSecondFinger() {
    RandomSource& dice = _trial.Dice();
    if (_fingerFramesLeft > 0) {
        if (--_fingerFramesLeft == 0)
            _device.Touch().Release(SecondFinger, _fingerPosition);
        else if (_trial.Chance(0.2f))
            _device.Touch().Move(SecondFinger, _fingerPosition += dice.InsideUnitCircle() * LargestFingerStep);
    } else if (_trial.Chance(SecondFingerChance)) {
        _trial.Count("second fingers");
        const std::vector<Control> controls = _trial.Chance(0.5f) ? ReachableControls() : std::vector<Control>();
        _fingerPosition = controls.empty() ? Vector2{dice.Value(), dice.Value()} * _device.Display.Size
                                           : _trial.Pick(controls).TouchPoint;
        _fingerFramesLeft = _trial.Chance(0.5f) ? 1 : dice.Range(1, LongestTouchFrames);
        _device.Touch().Press(SecondFinger, _fingerPosition);
    }
}

/// A hasty double tap on the result's buttons: the same one twice, or two in a row. The game takes one finger at a
/// time, so the second comes down in the frame that the first lifts, the soonest it can.
void Mischief::ClaimTwice() {
    if (_secondClaim) {
        _device.Touch().Press(SecondClaimingFinger, *_secondClaim);
        _device.Touch().Release(SecondClaimingFinger, *std::exchange(_secondClaim, std::nullopt));
    }
    if (_claimFramesLeft > 0) {
        --_claimFramesLeft;
        return;
    }
    std::vector<Control> claims = ReachableControls();
    std::erase_if(claims, [](const Control& control) {
        return std::ranges::none_of(ClaimingNames,
                                    [&](std::string_view name) { return control.Name.starts_with(name); });
    });
    if (claims.empty() || !_trial.Chance(ClaimTwiceChance))
        return;
    _trial.Count("results claimed twice");
    // Each report waits for the frame after its finger's last, so this one lifts in the next frame.
    const Vector2 first = _trial.Pick(claims).TouchPoint;
    _device.Touch().Press(ClaimingFinger, first);
    _device.Touch().Release(ClaimingFinger, first);
    _secondClaim = _trial.Pick(claims).TouchPoint;
    _claimFramesLeft = DoubleTapFrames;
}

void Mischief::ChangeAds() {
    const Ref<LocalMediationSdk> sdk = FindComponent<LocalMediationSdk>();
    if (!sdk)
        return;
    _trial.Count("changes in the ads' conduct");
    sdk->Rewarded.OnDisplayed.AddUnique(Bind(this, &Mischief::WatchVideo));
    sdk->SetConduct(
        {.HasFill = _trial.Chance(0.8f), .FailsToDisplay = _trial.Chance(0.2f), .ReportsTwice = _trial.Chance(0.6f)});
    _device.HasNetwork = _trial.Chance(0.9f);
}

void Mischief::WatchVideo() {
    _watchFramesLeft = _trial.Chance(WatchChance) ? VideoFrames : 0;
}

}  // namespace throng
