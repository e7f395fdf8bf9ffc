#pragma once

#include "framework/ui/animation/UiTweenSettings.h"

namespace throng {

class ProgressSkinUiTweenController;

/// Plays the fill of the ProgressSkinUiTweenController on its target.
class ProgressSkinUiTweenSettings : public UiTweenSettings {
public:
    std::unique_ptr<IUiAnimationTween> TweenImplementation(SceneObject& target) override;
    void Validate(SceneObject& target) const override;
};

/// A skin bar's fill. There is no tween towards the Start end, nor for a bar with no skin.
class ProgressSkinUiAnimationTween : public IUiAnimationTween {
public:
    ProgressSkinUiAnimationTween(SceneObject& target, ProgressSkinUiTweenSettings& settings);

    Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;
    TweenSequenceType SequenceType() const override { return _settings->SequenceType; }
    Ref<UiTweenSettings> Settings() const override { return _settings; }

private:
    Ref<ProgressSkinUiTweenSettings> _settings;
    Ref<ProgressSkinUiTweenController> _controller;
};

}  // namespace throng
