#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/animation/IUiAnimationTween.h"

#include <memory>
#include <vector>

namespace throng {

/// Plays its list of tween settings as one sequence, towards their shown or their hidden ends.
class DynamicUiElement : public Component, public IUiAnimationTween {
public:
    /// One-shot. Its subscribers are also dropped whenever the element is stopped or started again.
    Event<DynamicUiElement&> OnSequenceCompleteEvent;

    void Describe(Fields& fields) override;

    /// Binds the settings to their targets, once.
    void Setup();
    Tween Animate(AnimationTargetValueType type) override;
    /// Moves only the properties whose settings have IsResetOnStart.
    void ForceSetTargetValue(AnimationTargetValueType type) override;
    Tween StartAnimation(AnimationTargetValueType start, AnimationTargetValueType target, Action<> callback = nullptr);
    /// Stops every tween of the element's object.
    void StopAnimating(bool isComplete);

    TweenSequenceType SequenceType() const override { return TweenSequenceType::None; }
    Ref<UiTweenSettings> Settings() const override { return nullptr; }
    const std::vector<std::shared_ptr<UiTweenSettings>>& AnimationsSettings() const { return _animationsSettings; }
    const std::vector<std::unique_ptr<IUiAnimationTween>>& AnimationTweens() const { return _animationTweens; }
    Ref<SceneObject> TargetObject() const { return Object(); }
    /// The sum of all delays and durations, as if nothing played in parallel.
    float ShowDuration() const { return _showDuration; }

private:
    std::vector<std::shared_ptr<UiTweenSettings>> _animationsSettings;
    std::vector<std::unique_ptr<IUiAnimationTween>> _animationTweens;
    float _showDuration = 0;
};

}  // namespace throng
