/*
 * Listens to a money controller while its screen shows and spawns a pooled number for each sum it
 * reports. Initialize takes the controller from the show info and subscribes, OnMoneyAdd spawns
 * and starts a number, and Hide unsubscribes.
 */
#include "framework/economy/numbers/CommonAddMoneyUiHandler.h"

#include "engine/base/Log.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/economy/numbers/AnimatedNumberInfoUiElement.h"

namespace throng {

void CommonAddMoneyUiHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("animatedNumberPrefab", _animatedNumberPrefab);
    fields("spawnIncomePoint", _spawnIncomePoint);
}

void CommonAddMoneyUiHandler::Initialize(const ShowInfoPtr& data) {
    const auto info = std::dynamic_pointer_cast<ICommonAddMoneyUiShowInfo>(data);
    // Show info of another kind is no error: the handler just stays idle.
    if (!info)
        return;
    // Names the first thing missing only: with neither prefab nor spawn point, the log tells of
    // the prefab.
    const auto missing = !_animatedNumberPrefab        ? "animatedNumberPrefab"
                         : !_spawnIncomePoint          ? "spawnIncomePoint"
                         : !info->AddMoneyController() ? "money controller in its show info"
                                                       : nullptr;
    if (missing) {
        Log::Error("The money handler {} has no {}", Object().Path(), missing);
        return;
    }
    _controller = info->AddMoneyController();
    // AddUnique keeps a repeated Initialize with the same controller from floating two numbers for
    // one sum.
    _controller->OnMoneyAdd.AddUnique(Bind(this, &CommonAddMoneyUiHandler::OnMoneyAdd));
}

void CommonAddMoneyUiHandler::Hide() {
    if (const auto controller = std::exchange(_controller, nullptr))
        controller->OnMoneyAdd -= Bind(this, &CommonAddMoneyUiHandler::OnMoneyAdd);
}

void CommonAddMoneyUiHandler::OnMoneyAdd(const std::string& valueText, Color color) {
    const auto number = PoolManager::Instance()
                            ->GetFromPool(_animatedNumberPrefab->Object(), _spawnIncomePoint)
                            ->GetComponent<AnimatedNumberInfoUiElement>();
    // Placed before Initialize, which starts the tween. No callback is passed, since the number
    // returns to its pool by itself.
    number->SetupForTransform(*_spawnIncomePoint);
    number->Initialize(valueText, color, nullptr);
}

}  // namespace throng
