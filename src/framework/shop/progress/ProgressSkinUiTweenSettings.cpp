/*
 * Connects a skin progress bar to the UI animation system: the settings make a tween object for a
 * target, and that object drives the target's ProgressSkinUiTweenController. Validate puts a
 * controller on the target. The tween object looks it up once, on construction, and later uses it
 * without a null check, so the controller must be in place before TweenImplementation runs.
 */
#include "framework/shop/progress/ProgressSkinUiTweenSettings.h"

#include "engine/tween/Tweens.h"
#include "framework/shop/progress/ProgressSkinUiTweenController.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

std::unique_ptr<IUiAnimationTween> ProgressSkinUiTweenSettings::TweenImplementation(SceneObject& target) {
    return std::make_unique<ProgressSkinUiAnimationTween>(target, *this);
}

void ProgressSkinUiTweenSettings::Validate(SceneObject& target) const {
    GetOrAddComponent<ProgressSkinUiTweenController>(target);
}

ProgressSkinUiAnimationTween::ProgressSkinUiAnimationTween(SceneObject& target, ProgressSkinUiTweenSettings& settings)
    : _settings(settings), _controller(target.GetComponent<ProgressSkinUiTweenController>()) {}

Tween ProgressSkinUiAnimationTween::Animate(AnimationTargetValueType type) {
    if (type == AnimationTargetValueType::Start || !_controller->CanAnimate())
        return nullptr;
    // Read before StartFilling, because the same getter is read again afterwards to give the far
    // end of the tween.
    const float start = _controller->CurrentFillAmount();
    _controller->StartFilling();
    return Tweens::Value(_controller, start, _controller->CurrentFillAmount(), _settings->GetDuration(type),
                         [bar = _controller](float value) { bar->SetValue(value); })
        .SetParams(_settings->GetTweenParams(type))
        .OnComplete(Bind(_controller, &ProgressSkinUiTweenController::CompleteFilling));
}

void ProgressSkinUiAnimationTween::ForceSetTargetValue(AnimationTargetValueType /*type*/) {
    _controller->Refresh();
}

}  // namespace throng
