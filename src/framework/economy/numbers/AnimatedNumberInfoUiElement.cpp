/*
 * Shows a short text with a tween and gives the object back to its pool when the tween ends or
 * Dispose is called. The order is SetupForTransform, then Initialize, then Complete, which
 * disposes and runs the callback. The level variant also listens for the end of the current level,
 * so that it is disposed with it.
 */
#include "framework/economy/numbers/AnimatedNumberInfoUiElement.h"

#include "engine/base/Text.h"
#include "framework/core/pools/OptimizedPoolManager.h"
#include "framework/core/pools/PoolUtils.h"
#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/ui/animation/DynamicUiElement.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void AnimatedNumberInfoUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("text", _text);
    fields("textFormat", _textFormat);
    fields("dynamicUiElement", _dynamicUiElement);
    fields("poolType", _poolType);
}

void AnimatedNumberInfoUiElement::OnCreate() {
    _dynamicUiElement->Setup();
}

void AnimatedNumberInfoUiElement::SwitchPoolObjectActivity(bool isActive) {
    _text->SetEnabled(isActive);
}

// A pooled object may keep the scale and turn of its last use, so both are reset. The position is
// copied once and does not follow the root later.
void AnimatedNumberInfoUiElement::SetupForTransform(const SceneObject& root) {
    Object().SetLocalScale(Vector3(1));
    Object().SetLocalEulerAngles({});
    Object().SetPosition(root.Position());
}

void AnimatedNumberInfoUiElement::Initialize(std::string_view text, Color color, Action<> callback) {
    _text->SetColor(color);
    _text->SetText(FormatText(_textFormat, text));
    _callback = std::move(callback);
    _dynamicUiElement->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target,
                                      Bind(this, &AnimatedNumberInfoUiElement::Complete));
}

void AnimatedNumberInfoUiElement::Complete() {
    // Disposing first keeps it to one return, even if the callback ends the level or shows the next number.
    const Action<> callback = _callback;
    // A virtual call, so the level variant also drops its level subscription here.
    Dispose();
    callback();
}

void AnimatedNumberInfoUiElement::Dispose() {
    _dynamicUiElement->StopAnimating(false);
    _callback = nullptr;
    if (_poolType == PoolType::Optimized)
        OptimizedPoolUtils::ReturnToOptimizedPool(this);
    else
        PoolUtils::ReturnToPool(Object());
}

// The subscription left from an earlier use is dropped first, so a number listens to one level at
// most. With no current level it plays like the plain one.
void OnLevelAnimatedNumberInfoUiElement::Initialize(std::string_view text, Color color, Action<> callback) {
    LeaveLevel();
    _level = CommonLevelsManager::Instance()->CurrentLevel();
    if (_level)
        _level->OnLevelDisposed += Bind(this, &OnLevelAnimatedNumberInfoUiElement::Dispose);
    AnimatedNumberInfoUiElement::Initialize(text, color, std::move(callback));
}

void OnLevelAnimatedNumberInfoUiElement::Dispose() {
    LeaveLevel();
    AnimatedNumberInfoUiElement::Dispose();
}

void OnLevelAnimatedNumberInfoUiElement::LeaveLevel() {
    // The field is emptied before unsubscribing, so a second call finds null and does nothing.
    if (const Ref<CommonLevel> level = std::exchange(_level, nullptr))
        level->OnLevelDisposed -= Bind(this, &OnLevelAnimatedNumberInfoUiElement::Dispose);
}

}  // namespace throng
