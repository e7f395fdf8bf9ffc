/*
 * Holds what data says about a tween: its timing and easing for both directions, its values, and
 * which tween class carries it out. DynamicUiElement calls Validate and then TweenImplementation
 * on each settings object, and the resulting tween keeps referring to that object. At each play
 * the tween asks for the duration and for the TweenParams of its direction. Hide timings can be
 * left to follow the show timings, while the hide easing stands by itself.
 */
#include "framework/ui/animation/UiTweenSettings.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/animation/UiAnimationTweens.h"

namespace throng {

// The strings are the names that data uses, so renaming one cuts existing data off from its
// member. Derived settings call this first and then add their own fields.
void UiTweenSettings::Describe(Fields& fields) {
    fields("duration", Duration);
    fields("delay", Delay);
    fields("ease", Ease);
    fields("curve", Curve);
    fields("hideDuration", HideDuration);
    fields("hideDelay", HideDelay);
    fields("hideEase", HideEase);
    fields("hideCurve", HideCurve);
    fields("sequenceType", SequenceType);
    fields("isUnscaled", IsUnscaled);
    fields("isResetOnStart", IsResetOnStart);
    fields("target", Target);
}

TweenParams UiTweenSettings::GetTweenParams(AnimationTargetValueType type) const {
    TweenParams parameters;
    parameters.Delay = GetDelay(type);
    parameters.IsUnscaled = IsUnscaled;
    // Each direction has its own ease and curve. For None, neither branch applies and the easing
    // stays at the TweenParams default.
    if (type == AnimationTargetValueType::Target)
        SetEase(parameters, Ease, Curve);
    else if (type == AnimationTargetValueType::Start)
        SetEase(parameters, HideEase, HideCurve);
    return parameters;
}

// A negative HideDuration means "as for the show", while 0 is a real value. With Duration 0.3, a
// HideDuration of -1 hides in 0.3 seconds and one of 0 takes no time. GetDelay treats HideDelay
// the same way.
float UiTweenSettings::GetDuration(AnimationTargetValueType type) const {
    return type == AnimationTargetValueType::Target || HideDuration < 0 ? Duration : HideDuration;
}

float UiTweenSettings::GetDelay(AnimationTargetValueType type) const {
    return type == AnimationTargetValueType::Target || HideDelay < 0 ? Delay : HideDelay;
}

// An unset ease means that the curve decides, so it becomes Custom; for a named ease the curve is
// ignored. An unset HideEase thus uses HideCurve and does not fall back to the show's Ease. The
// types are qualified because the members Ease and Curve hide them in this class.
void UiTweenSettings::SetEase(TweenParams& parameters, throng::Ease ease, const throng::Curve& curve) {
    parameters.Ease = ease == throng::Ease::Unset ? throng::Ease::Custom : ease;
    if (parameters.Ease == throng::Ease::Custom)
        parameters.Curve = curve;
}

template <class T>
void ValueUiTweenSettings<T>::Describe(Fields& fields) {
    UiTweenSettings::Describe(fields);
    fields("startValue", StartValue);
    fields("endValue", EndValue);
}

// The body of Describe is visible only in this file, so it has to be instantiated here for each
// value type in use. Settings with another value type need a line of their own, or linking fails.
template class ValueUiTweenSettings<float>;
template class ValueUiTweenSettings<Vector2>;
template class ValueUiTweenSettings<Vector3>;

void FadeUiTweenSettings::Describe(Fields& fields) {
    ValueUiTweenSettings::Describe(fields);
    fields("touchableOnceSeen", IsTouchableOnceSeen);
}

// The tween gets a reference to these settings, so they must outlive it. DynamicUiElement keeps
// both.
std::unique_ptr<IUiAnimationTween> FadeUiTweenSettings::TweenImplementation(SceneObject& target) {
    return std::make_unique<FadeUiAnimationTween>(target, *this);
}

// Const refers to the settings; the target may well change, as it gains a CanvasGroup if it has
// none.
void FadeUiTweenSettings::Validate(SceneObject& target) const {
    GetOrAddComponent<CanvasGroup>(target);
}

std::unique_ptr<IUiAnimationTween> LocalMoveUiTweenSettings::TweenImplementation(SceneObject& target) {
    return std::make_unique<LocalMoveUiAnimationTween>(target, *this);
}

std::unique_ptr<IUiAnimationTween> WorldMoveUiTweenSettings::TweenImplementation(SceneObject& target) {
    return std::make_unique<WorldMoveUiAnimationTween>(target, *this);
}

std::unique_ptr<IUiAnimationTween> ScaleUiTweenSettings::TweenImplementation(SceneObject& target) {
    return std::make_unique<ScaleUiAnimationTween>(target, *this);
}

void SizeDeltaUiTweenSettings::Describe(Fields& fields) {
    ValueUiTweenSettings::Describe(fields);
    fields("isStartFromRect", IsStartFromRect);
}

// With IsStartFromRect set, making the tween also changes these settings: its constructor writes
// the rect's size into StartValue.
std::unique_ptr<IUiAnimationTween> SizeDeltaUiTweenSettings::TweenImplementation(SceneObject& target) {
    return std::make_unique<SizeDeltaUiAnimationTween>(target, *this);
}

}  // namespace throng
