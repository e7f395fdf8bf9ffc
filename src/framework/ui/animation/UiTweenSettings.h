#pragma once

#include "engine/base/Math.h"
#include "engine/data/TypeRegistry.h"
#include "framework/ui/animation/IUiAnimationTween.h"

#include <memory>

namespace throng {

class SceneObject;

/// One change of one property of one object, with separate timing for showing and for hiding.
class UiTweenSettings : public Tracked, public Describable {
public:
    float Duration = 0;
    float Delay = 0;
    throng::Ease Ease = throng::Ease::Custom;  ///< Unset and Custom both mean the curve.
    throng::Curve Curve = throng::Curve::Linear();
    float HideDuration = -1;  ///< Negative: the same as Duration.
    float HideDelay = -1;     ///< Negative: the same as Delay.
    throng::Ease HideEase = throng::Ease::Custom;
    throng::Curve HideCurve = throng::Curve::Linear();
    TweenSequenceType SequenceType = TweenSequenceType::Parallel;
    bool IsUnscaled = true;
    bool IsResetOnStart = true;  ///< Whether the property jumps to the opposite end before it plays.
    Ref<SceneObject> Target;     ///< Null: the object of the element that holds this record.

    void Describe(Fields& fields) override;

    /// The result refers to this record and does not copy it.
    virtual std::unique_ptr<IUiAnimationTween> TweenImplementation(SceneObject& target) = 0;
    virtual TweenParams GetTweenParams(AnimationTargetValueType type) const;
    /// Gives the target what this kind of tween needs.
    virtual void Validate(SceneObject& /*target*/) const {}

    float GetDuration(AnimationTargetValueType type) const;
    float GetDelay(AnimationTargetValueType type) const;
    static void SetEase(TweenParams& parameters, throng::Ease ease, const throng::Curve& curve);
};

/// Settings with the two ends of a value.
template <class T>
class ValueUiTweenSettings : public UiTweenSettings {
public:
    T StartValue{};
    T EndValue{};

    void Describe(Fields& fields) override;

    T ValueAt(AnimationTargetValueType type) const {
        return type == AnimationTargetValueType::Start ? StartValue : EndValue;
    }
};

extern template class ValueUiTweenSettings<float>;
extern template class ValueUiTweenSettings<Vector2>;
extern template class ValueUiTweenSettings<Vector3>;

/// Fades a canvas group, which takes touches only at the Target end, so that the second of two quick taps cannot land
/// on a screen that the first one brought up.
class FadeUiTweenSettings : public ValueUiTweenSettings<float> {
public:
    /// Fading in, it takes touches as soon as it can be seen: for a screen that no tap brings up.
    bool IsTouchableOnceSeen = false;

    FadeUiTweenSettings() { EndValue = 1; }

    void Describe(Fields& fields) override;
    std::unique_ptr<IUiAnimationTween> TweenImplementation(SceneObject& target) override;
    void Validate(SceneObject& target) const override;
};

/// Moves an object.
class MoveUiTweenSettings : public ValueUiTweenSettings<Vector3> {};

/// Moves an object within its parent.
class LocalMoveUiTweenSettings : public MoveUiTweenSettings {
public:
    std::unique_ptr<IUiAnimationTween> TweenImplementation(SceneObject& target) override;
};

/// Moves an object between two world positions.
class WorldMoveUiTweenSettings : public MoveUiTweenSettings {
public:
    std::unique_ptr<IUiAnimationTween> TweenImplementation(SceneObject& target) override;
};

/// Scales an object evenly.
class ScaleUiTweenSettings : public ValueUiTweenSettings<float> {
public:
    ScaleUiTweenSettings() { EndValue = 1; }

    std::unique_ptr<IUiAnimationTween> TweenImplementation(SceneObject& target) override;
};

/// Resizes a rect.
class SizeDeltaUiTweenSettings : public ValueUiTweenSettings<Vector2> {
public:
    bool IsStartFromRect = false;  ///< Replaces StartValue with the size that the rect has at set-up.

    void Describe(Fields& fields) override;
    std::unique_ptr<IUiAnimationTween> TweenImplementation(SceneObject& target) override;
};

}  // namespace throng
