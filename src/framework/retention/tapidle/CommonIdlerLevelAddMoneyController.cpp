/*
 * Turns taps and the passing of time into coins. Initialize scales the rewards by the saved
 * upgrade value and listens for taps and upgrades, while StartLevel starts the timed payments.
 * Both ways of paying meet in Pay, which collects the reward and tells listeners the amount as
 * text with a colour. Dispose ends all of this, and is also what runs when a level finishes.
 */
#include "framework/retention/tapidle/CommonIdlerLevelAddMoneyController.h"

#include "framework/core/pools/PoolManager.h"
#include "framework/core/text/StringUtils.h"
#include "framework/economy/numbers/AnimatedNumberInfoUiElement.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/retention/tapidle/CommonIdlerLevelInputController.h"
#include "framework/retention/tapidle/IdleProgressionManager.h"

namespace throng::Idle {

void CommonIdlerLevelAddMoneyController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("tapReward", _tapReward);
    fields("idleReward", _idleReward);
    fields("idleRewardDelay", _idleRewardDelay);
    fields("rewardColor", _rewardColor);
    fields("valueIntervalForColor", _valueIntervalForColor);
    fields("inputController", _inputController);
    fields("isShowIncomeInIngame", _isShowIncomeInIngame);
    fields("animatedNumberTemplate", _animatedNumberTemplate);
    fields("spawnIncomePoint", _spawnIncomePoint);
}

void CommonIdlerLevelAddMoneyController::Initialize() {
    IdleProgressionManager& upgrades = IdleProgressionManager::Instance();
    ApplyIncome(upgrades.GetProgressValue(IdleProgressionType::IngameIncome));
    _inputController->OnTapEvent.AddUnique(Bind(this, &CommonIdlerLevelAddMoneyController::PayForTap));
    upgrades.OnUpgradeEvent.AddUnique(Bind(this, &CommonIdlerLevelAddMoneyController::OnUpgrade));
}

void CommonIdlerLevelAddMoneyController::StartLevel() {
    // The routine is not started twice, or each interval would pay double. The idle reward is
    // optional only while the delay is 0, because the routine dereferences it unchecked.
    if (_idleRewardDelay > 0 && !_intervalRoutine.IsRunning())
        _intervalRoutine = StartRoutine(PayAtIntervals());
}

// After this, StartLevel alone brings back only the timed payments. Taps and upgrades are heard
// again only after Initialize.
void CommonIdlerLevelAddMoneyController::Dispose() {
    _inputController->OnTapEvent.RemoveOwner(*this);
    IdleProgressionManager::Instance().OnUpgradeEvent.RemoveOwner(*this);
    _intervalRoutine.Stop();
}

void CommonIdlerLevelAddMoneyController::OnUpgrade(IdleProgressionType type, float value) {
    if (type == IdleProgressionType::IngameIncome)
        ApplyIncome(value);
}

void CommonIdlerLevelAddMoneyController::ApplyIncome(float value) {
    _tapReward->SetRewardMultiplier(value);
    if (_idleReward)
        _idleReward->SetRewardMultiplier(value);
}

// The wait comes first, so with a delay of 2 the payments fall about 2, 4 and 6 seconds after the
// start. The loop has no end of its own and runs until Dispose stops it.
Routine CommonIdlerLevelAddMoneyController::PayAtIntervals() {
    while (true) {
        co_await WaitSeconds{_idleRewardDelay};
        Pay(*_idleReward);
    }
}

void CommonIdlerLevelAddMoneyController::Pay(MainCurrencyRewardSO& reward) {
    reward.Collect();
    const float amount = reward.AmountToAdd();
    const std::string text = StringUtils::BigNumberToString(amount);
    // With an interval of 10 to 110, an amount of 10 takes the colour at the gradient's start and
    // 110 the one at its end.
    const Color color = _rewardColor.Evaluate(_valueIntervalForColor.RatioByValue(amount));
    if (_isShowIncomeInIngame)
        FloatNumber(text, color);
    // Raised even when the floating number is switched off, so other displays of income do not
    // depend on that setting.
    OnMoneyAdd.Raise(text, color);
}

void CommonIdlerLevelAddMoneyController::FloatNumber(std::string_view text, Color color) const {
    const Ref<SceneObject> root = CommonLevelsManager::Instance()->CurrentLevel()->CanvasUiSpawnObjectsRoot();
    const auto number = PoolManager::Instance()
                            ->GetFromPool(_animatedNumberTemplate->Object(), root)
                            ->GetComponent<AnimatedNumberInfoUiElement>();
    // The element comes from a pool and may have shown another payment before, so its place, text
    // and colour are set on each use.
    number->SetupForTransform(*_spawnIncomePoint);
    number->Initialize(text, color);
}

}  // namespace throng::Idle
