/*
 * Swings an arrow to and fro along a meter and reports the band it is in when stopped. The base
 * class runs the tween and looks up the band, working in ratios from 0 to 1, while the two derived
 * classes translate between those ratios and an anchored x position or a rotation angle. Show
 * places the arrow and starts it, and Stop ends the run and gives the result.
 */
#include "framework/retention/success/SuccessfulActionUiController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace throng {

void SuccessfulActionUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("movingTransform", _movingTransform);
    fields("settings", _settings);
    fields("runSpeed", _runSpeed);
    fields("runEase", _runEase);
    fields("startRatio", _startRatio);
    fields("useRatioForResult", _useRatioForResult);
}

void SuccessfulActionUiController::Show() {
    ApplyRatio(_startRatio);
    Run();
}

void SuccessfulActionUiController::Run() {
    // An arrow that already stands at the far end sets off backwards, as a sweep to 1 would have
    // no way to go.
    SweepTo(Approximately(CurrentRatio(), 1) ? 0 : 1);
}

// Each sweep starts the opposite one when it completes, so the arrow moves until the tween is
// stopped. The time is the distance times _runSpeed, so a larger value is slower: from 0.25 to 1
// at 2 takes 1.5.
void SuccessfulActionUiController::SweepTo(float target) {
    StopRunTweener();
    // The way back does not ask the arrow where it is: an angle never reads back exactly as it was set.
    _runTween = Tweens::To(
                    this, [this] { return CurrentRatio(); }, [this](float ratio) { ApplyRatio(ratio); }, target,
                    std::abs(CurrentRatio() - target) * _runSpeed)
                    .SetEase(_runEase)
                    .SetUnscaled()
                    .OnComplete(Bind(this, [this, target] { SweepTo(1 - target); }));
}

std::optional<SuccessfulActionInfo> SuccessfulActionUiController::Stop() {
    // The arrow is halted first, so the band matches the place where it stays.
    StopRunTweener();
    return CurrentBand();
}

std::optional<float> SuccessfulActionUiController::CurrentResult() const {
    const std::optional<SuccessfulActionInfo> band = CurrentBand();
    return band ? std::optional(band->ResultValue) : std::nullopt;
}

std::optional<SuccessfulActionInfo> SuccessfulActionUiController::CurrentBand() const {
    // The bands' ends are compared with either the ratio or the raw position or angle, so they
    // must be set up in the same unit as this switch selects.
    return _settings->TypeForRatio(_useRatioForResult ? CurrentRatio() : CurrentValue());
}

void AnchoredPositionSuccessfulActionUiController::Describe(Fields& fields) {
    SuccessfulActionUiController::Describe(fields);
    fields("arrowRootRect", _arrowRootRect);
}

float AnchoredPositionSuccessfulActionUiController::BarWidth() const {
    return _arrowRootRect->Size().x;
}

float AnchoredPositionSuccessfulActionUiController::CurrentRatio() const {
    return InverseLerp(0, BarWidth(), CurrentValue());
}

float AnchoredPositionSuccessfulActionUiController::CurrentValue() const {
    return RectTransform::Of(Arrow()).AnchoredPosition().x;
}

void AnchoredPositionSuccessfulActionUiController::SetCurrentValue(float value) {
    RectTransform& arrow = RectTransform::Of(Arrow());
    // Only x moves along the bar, and the arrow's height is kept.
    arrow.SetAnchoredPosition({value, arrow.AnchoredPosition().y});
}

void RotationSuccessfulActionUiController::Describe(Fields& fields) {
    SuccessfulActionUiController::Describe(fields);
    fields("angles", _angles);
}

float RotationSuccessfulActionUiController::CurrentRatio() const {
    const float middle = _angles.ValueByRatio(0.5f);
    // An angle may read back a full turn away from how it was set, so it is first brought to the
    // turn nearest the middle. For a range of -60 to 60, a reading of 300 becomes -60 and gives 0,
    // where the plain number would clamp to 1.
    return Clamp01(_angles.RatioByValue(middle + DeltaAngle(middle, CurrentValue())));
}

void RotationSuccessfulActionUiController::SetCurrentValue(float value) {
    // The other two angles are kept, and only the turn around z changes.
    Arrow().SetLocalEulerAngles({Vector2(Arrow().LocalEulerAngles()), value});
}

}  // namespace throng
