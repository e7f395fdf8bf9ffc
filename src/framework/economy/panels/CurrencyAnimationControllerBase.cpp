/*
 * Holds what currency effects share: the interface block, the closing callback and the bounce of
 * the target point. Play may take a block and Finish lifts it, so an effect must pass the same
 * info to both and finish once for each Play, or the count of blocks and releases would differ.
 */
#include "framework/economy/panels/CurrencyAnimationControllerBase.h"

#include "engine/tween/Tweens.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

// Keeps the order of a played effect: the first arrival, then the end.
void SkipCurrencyAnimation(const Action<>& animationCallback, const Action<>& firstCollideCallback) {
    firstCollideCallback();
    animationCallback();
}

void CurrencyAnimationSettingsBase::Describe(Fields& fields) {
    fields("targetInteractScale", TargetInteractScale);
    fields("targetInteractDuration", TargetInteractDuration);
    fields("targetInteractCurve", TargetInteractCurve);
}

void CurrencyAnimationControllerBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("animationInfo", _animationInfo);
    fields("targetCurrencyPoint", _targetCurrencyPoint);
}

// Takes only the block. Both callbacks are left to the override.
void CurrencyAnimationControllerBase::Play(CurrencyAnimationSpawnInfo info, Action<>, Action<>) {
    if (info.ShouldBlockUi)
        ScreensManager::Instance()->BlockUi();
}

void CurrencyAnimationControllerBase::Finish(const CurrencyAnimationSpawnInfo& info,
                                             const Action<>& animationCallback) {
    // Lifted before the callback, so that the callback runs with this effect's block already gone.
    if (info.ShouldBlockUi)
        ScreensManager::Instance()->UnBlockUi();
    animationCallback();
}

void CurrencyAnimationControllerBase::BounceTargetPoint(Ref<SceneObject> point) {
    if (!point)
        point = _targetCurrencyPoint;
    // An active bounce is left to end, so that a new one does not start from a half-scaled point.
    if (_scaleTargetTween.IsActive() || !point || !_animationInfo)
        return;
    _scaleTargetTween =
        Tweens::Scale(point, _animationInfo->TargetInteractScale, _animationInfo->TargetInteractDuration)
            .SetEase(_animationInfo->TargetInteractCurve)
            .SetUnscaled();
}

}  // namespace throng
