/*
 * Keeps a panel in step with a currency's balance between Show and Hide. A balance event goes to
 * Refresh, which sets the value at once or counts to it with a tween; either way the values pass
 * through the virtual ApplyNewBalance, where the base records them and the text panel writes them.
 * The keys panel also overrides Refresh, to switch its icons without waiting for the count. Create
 * must run first, since Show and Hide do nothing until it has found the currency.
 */
#include "framework/economy/panels/CurrencyUiController.h"

#include "engine/data/CountField.h"
#include "engine/tween/Tweens.h"
#include "framework/core/scene/MonoBehaviourUtils.h"
#include "framework/core/text/StringUtils.h"
#include "framework/economy/rewards/ICurrencyReward.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void CurrencyUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("infoReward", _infoReward);
    fields("animationController", _animationController);
    fields("root", _root);
    fields("durationOfAccrual", _durationOfAccrual);
}

void CurrencyUiController::Create() {
    _currencyReward = _infoReward.As<ICurrencyReward>();
    if (!_currencyReward)
        Log::Error("{} has no currency to follow: its infoReward must be a currency reward", Object().Path());
}

void CurrencyUiController::Show() {
    if (!_currencyReward)
        return;
    ICurrencyHandler& currency = _currencyReward->GetCurrencyHandler();
    // Unique, so a second Show without a Hide doesn't refresh the panel twice for one change.
    currency.UpdateBalance.AddUnique(Bind(this, &CurrencyUiController::OnBalanceUpdated));
    Refresh(currency.Balance(), false);
}

void CurrencyUiController::Hide() {
    if (_currencyReward)
        _currencyReward->GetCurrencyHandler().UpdateBalance -= Bind(this, &CurrencyUiController::OnBalanceUpdated);
    _changeBalanceTween.Kill();
}

void CurrencyUiController::Refresh(float balance, bool isAnimate) {
    // An older count would go on writing its own values over the new one.
    _changeBalanceTween.Kill();
    if (!isAnimate || _durationOfAccrual <= 0) {
        ApplyNewBalance(balance);
        return;
    }
    const auto show = [this](float value) { ApplyNewBalance(value); };
    // Starts from the value applied last, even in mid-count: if a count from 100 to 200 is cut off
    // at 150 by a balance of 300, the next one runs from 150 to 300.
    _changeBalanceTween = Tweens::Value(this, _lastBalance, balance, _durationOfAccrual, show).SetUnscaled();
}

void CurrencyUiController::PlayCurrencyAnimation(CurrencyAnimationSpawnInfo info, Action<> animationCallback,
                                                 Action<> firstCollideCallback) {
    if (_animationController)
        _animationController->Play(info, std::move(animationCallback), std::move(firstCollideCallback));
    else
        SkipCurrencyAnimation(animationCallback, firstCollideCallback);
}

void CurrencyUiController::Bounce(Ref<SceneObject> point) {
    if (_animationController)
        _animationController->BounceTargetPoint(point);
}

void CurrencyUiController::SwitchActivity(bool isActive) {
    _root->SetActive(isActive);
}

void CurrencyTextualUiController::Describe(Fields& fields) {
    CurrencyUiController::Describe(fields);
    fields("currencyText", _currencyText);
    fields("shouldSimplifyText", _shouldSimplifyText);
}

void CurrencyTextualUiController::ApplyNewBalance(float balance) {
    // Records the value from which the next count starts.
    CurrencyUiController::ApplyNewBalance(balance);
    _currencyText->SetText(_shouldSimplifyText ? StringUtils::BigNumberToString(balance)
                                               : std::to_string(ToInt(balance)));
}

void CurrencyKeysUiController::Describe(Fields& fields) {
    CurrencyUiController::Describe(fields);
    fields("elementTemplate", _elementTemplate);
    fields("createRoot", _createRoot);
    DescribeCount(fields, "keysCount", _keysCount);
}

void CurrencyKeysUiController::Create() {
    CurrencyUiController::Create();
    MonoBehaviourUtils::CheckCreated(_keysCount, _createdElements, _elementTemplate, _createRoot);
}

void CurrencyKeysUiController::Refresh(float balance, bool isAnimate) {
    CurrencyUiController::Refresh(balance, isAnimate);
    // With five icons and a balance of 3, icons 0 to 2 are lit and, when animated, icon 2 bounces.
    // A balance of 0, or one above five, bounces none.
    const int litCount = ToInt(balance);
    for (int index = 0; index < std::ssize(_createdElements); ++index) {
        if (isAnimate && index + 1 == litCount)
            Bounce(_createdElements[index]->Object());
        _createdElements[index]->SwitchActivity(index < litCount);
    }
}

}  // namespace throng
