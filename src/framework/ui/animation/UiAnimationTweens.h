#pragma once

#include "framework/ui/animation/UiTweenSettings.h"

namespace throng {

class CanvasGroup;
class RectTransform;

/// What the kinds of interface tween share: each only says how its property is set and how it is tweened.
template <class T>
class UiAnimationTween : public IUiAnimationTween {
public:
    UiAnimationTween(SceneObject& target, ValueUiTweenSettings<T>& settings) : _target(target), _settings(settings) {}

    Tween Animate(AnimationTargetValueType type) override {
        return TweenTo(_settings->ValueAt(type), _settings->GetDuration(type))
            .SetParams(_settings->GetTweenParams(type));
    }
    void ForceSetTargetValue(AnimationTargetValueType type) override { Set(_settings->ValueAt(type)); }
    TweenSequenceType SequenceType() const override { return _settings->SequenceType; }
    Ref<UiTweenSettings> Settings() const override { return _settings; }

protected:
    SceneObject& Target() const { return *_target; }

private:
    virtual Tween TweenTo(T end, float duration) const = 0;
    virtual void Set(T value) const = 0;

    Ref<SceneObject> _target;
    Ref<ValueUiTweenSettings<T>> _settings;
};

/// Tweens a canvas group's alpha, and makes the group interactable once it is at its Target end.
class FadeUiAnimationTween : public UiAnimationTween<float> {
public:
    FadeUiAnimationTween(SceneObject& target, FadeUiTweenSettings& settings);

    Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;

private:
    Tween TweenTo(float end, float duration) const override;
    void Set(float value) const override;

    Ref<CanvasGroup> _group;
    Ref<FadeUiTweenSettings> _settings;
};

using MoveUiAnimationTween = UiAnimationTween<Vector3>;

/// Tweens the local position.
class LocalMoveUiAnimationTween : public MoveUiAnimationTween {
public:
    using MoveUiAnimationTween::MoveUiAnimationTween;

private:
    Tween TweenTo(Vector3 end, float duration) const override;
    void Set(Vector3 value) const override;
};

/// Tweens the world position.
class WorldMoveUiAnimationTween : public MoveUiAnimationTween {
public:
    using MoveUiAnimationTween::MoveUiAnimationTween;

private:
    Tween TweenTo(Vector3 end, float duration) const override;
    void Set(Vector3 value) const override;
};

/// Tweens the local scale, evenly.
class ScaleUiAnimationTween : public UiAnimationTween<float> {
public:
    using UiAnimationTween::UiAnimationTween;

private:
    Tween TweenTo(float end, float duration) const override;
    void Set(float value) const override;
};

/// Tweens a rect's size delta.
class SizeDeltaUiAnimationTween : public UiAnimationTween<Vector2> {
public:
    SizeDeltaUiAnimationTween(SceneObject& target, SizeDeltaUiTweenSettings& settings);

private:
    Tween TweenTo(Vector2 end, float duration) const override;
    void Set(Vector2 value) const override;

    Ref<RectTransform> _rect;
};

}  // namespace throng
