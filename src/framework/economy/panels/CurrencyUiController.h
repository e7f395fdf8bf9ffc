#pragma once

#include "framework/economy/currencies/ICurrencyHandler.h"
#include "framework/economy/panels/CurrencyAnimationControllerBase.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class ICurrencyReward;
class RewardSO;
class SwitchableUiElementBase;
class TextUniversal;

/// A panel that follows one currency's balance while its screen is shown, and plays that currency's collect effect.
class CurrencyUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void Show() override;
    void Hide() override;

    /// Animated, it counts from the number shown now.
    virtual void Refresh(float balance, bool isAnimate);
    /// With no effect to play, calls both callbacks at once.
    void PlayCurrencyAnimation(CurrencyAnimationSpawnInfo info, Action<> animationCallback,
                               Action<> firstCollideCallback);
    /// Null means the panel's own icon.
    void Bounce(Ref<SceneObject> point = nullptr);
    void SwitchActivity(bool isActive);

protected:
    /// Gets every value of a count.
    virtual void ApplyNewBalance(float balance) { _lastBalance = balance; }

private:
    void OnBalanceUpdated(CurrencyUpdateData data) { Refresh(data.newBalance, true); }

    Ref<RewardSO> _infoReward;  ///< Any reward of the currency.
    Ref<CurrencyAnimationControllerBase> _animationController;
    Ref<SceneObject> _root;           ///< What SwitchActivity switches.
    float _durationOfAccrual = 0.5f;  ///< Real seconds.
    Ref<ICurrencyReward> _currencyReward;
    float _lastBalance = 0;
    Tween _changeBalanceTween;
};

/// A panel that writes the balance as a number.
class CurrencyTextualUiController : public CurrencyUiController {
public:
    void Describe(Fields& fields) override;

protected:
    void ApplyNewBalance(float balance) override;

private:
    Ref<TextUniversal> _currencyText;
    bool _shouldSimplifyText = true;  ///< Thousands and beyond get a suffix.
};

/// A panel that lights one icon for each unit of the balance.
class CurrencyKeysUiController : public CurrencyUiController {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void Refresh(float balance, bool isAnimate) override;

private:
    Ref<SwitchableUiElementBase> _elementTemplate;
    Ref<SceneObject> _createRoot;
    int _keysCount = 0;
    std::vector<Ref<SwitchableUiElementBase>> _createdElements;
};

}  // namespace throng
