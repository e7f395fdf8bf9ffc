/*
 * Implements the concrete tweens: for each property, how to set it at once and how to tween it to
 * a given end. The base UiAnimationTween picks the end value, duration and easing from the
 * settings and calls the private TweenTo and Set here. The settings are read anew at each play,
 * not copied into the tween. Fading also controls whether its canvas group takes input, and the
 * size tween can take its hidden size from the rect.
 */
#include "framework/ui/animation/UiAnimationTweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiTweens.h"
#include "engine/canvas/input/HitTest.h"
#include "engine/tween/Tweens.h"

namespace throng {

// The group must already be on the target, which FadeUiTweenSettings::Validate sees to. The
// settings are kept a second time under their own type, because the base knows them only as
// ValueUiTweenSettings and cannot reach IsTouchableOnceSeen.
FadeUiAnimationTween::FadeUiAnimationTween(SceneObject& target, FadeUiTweenSettings& settings)
    : UiAnimationTween(target, settings), _group(target.GetComponent<CanvasGroup>()), _settings(settings) {}

Tween FadeUiAnimationTween::Animate(AnimationTargetValueType type) {
    const Tween fade = UiAnimationTween::Animate(type);
    if (type != AnimationTargetValueType::Target)
        return fade;
    // Each step comes before the frame is drawn, so a touch in the next frame's input lands on what the player saw.
    if (_settings->IsTouchableOnceSeen)
        fade.OnUpdate(Bind(_group, [group = _group] {
            // Tested at every step, since the delay and the easing decide when the alpha gets this
            // far.
            if (group->Alpha() >= FaintestVisibleAlpha)
                group->SetInteractable(true);
        }));
    // Covers settings without IsTouchableOnceSeen, and a Target alpha that stays below
    // FaintestVisibleAlpha.
    fade.OnComplete(Bind(_group, [group = _group] { group->SetInteractable(true); }));
    return fade;
}

// The jump to Start that precedes a show switches input off, so the group cannot be touched until
// Animate switches it on again. DynamicUiElement makes this jump only if the settings have
// IsResetOnStart.
void FadeUiAnimationTween::ForceSetTargetValue(AnimationTargetValueType type) {
    UiAnimationTween::ForceSetTargetValue(type);
    _group->SetInteractable(type == AnimationTargetValueType::Target);
}

Tween FadeUiAnimationTween::TweenTo(float end, float duration) const {
    return Tweens::Fade(_group, end, duration);
}

void FadeUiAnimationTween::Set(float value) const {
    _group->SetAlpha(value);
}

// Relative to the parent, so the element follows when its parent moves; the world variant below
// aims at a fixed place in the world.
Tween LocalMoveUiAnimationTween::TweenTo(Vector3 end, float duration) const {
    return Tweens::LocalMove(Target(), end, duration);
}

void LocalMoveUiAnimationTween::Set(Vector3 value) const {
    Target().SetLocalPosition(value);
}

Tween WorldMoveUiAnimationTween::TweenTo(Vector3 end, float duration) const {
    return Tweens::Move(Target(), end, duration);
}

void WorldMoveUiAnimationTween::Set(Vector3 value) const {
    Target().SetPosition(value);
}

Tween ScaleUiAnimationTween::TweenTo(float end, float duration) const {
    return Tweens::Scale(Target(), end, duration);
}

// One number serves all three axes: 0.5 becomes (0.5, 0.5, 0.5).
void ScaleUiAnimationTween::Set(float value) const {
    Target().SetLocalScale(Vector3(value));
}

SizeDeltaUiAnimationTween::SizeDeltaUiAnimationTween(SceneObject& target, SizeDeltaUiTweenSettings& settings)
    : UiAnimationTween(target, settings), _rect(RectTransform::Of(target)) {
    // Overwrites the StartValue from data with the rect's size at this moment, which is when
    // DynamicUiElement::Setup first runs. A rect of 200 by 80 then hides back to 200 by 80. Later
    // changes of size are not taken up, so the layout should have its resting size before Setup.
    if (settings.IsStartFromRect)
        settings.StartValue = _rect->SizeDelta();
}

Tween SizeDeltaUiAnimationTween::TweenTo(Vector2 end, float duration) const {
    return Tweens::Resize(_rect, end, duration);
}

void SizeDeltaUiAnimationTween::Set(Vector2 value) const {
    _rect->SetSizeDelta(value);
}

}  // namespace throng
