/*
 * Ties taps, a timer and one upgrade to two coin rewards for the length of a level. A single
 * upgrade value scales both rewards, and a single private path pays either, so listeners cannot
 * tell a tap's payment from a timed one.
 */
#pragma once

#include "engine/base/Curve.h"
#include "framework/core/Lifecycle.h"
#include "framework/core/values/MinMax.h"
#include "framework/economy/numbers/CommonAddMoneyUiHandler.h"
#include "framework/levels/ILevelComponent.h"
#include "framework/retention/tapidle/IdleProgressionConfig.h"

namespace throng {

class MainCurrencyRewardSO;

namespace Idle {

class CommonIdlerLevelInputController;

/// Pays coins for each tap and at an interval, multiplied by the IngameIncome upgrade.
class CommonIdlerLevelAddMoneyController : public Component,
                                           public ILevelComponent,
                                           public IFullInititable,
                                           public ICommonAddMoneyController {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void StartLevel() override;
    // Finishing a level does the whole cleanup, so Dispose can run again later for the same object
    // and has to bear that.
    void FinishLevel(const CommonLevelFinishInfo&) override { Dispose(); }
    void Dispose() override;

private:
    void OnUpgrade(IdleProgressionType type, float value);
    void ApplyIncome(float value);
    void PayForTap() { Pay(*_tapReward); }
    Routine PayAtIntervals();
    void Pay(MainCurrencyRewardSO& reward);
    void FloatNumber(std::string_view text, Color color) const;

    Ref<MainCurrencyRewardSO> _tapReward;
    // May be left empty when only taps pay. A delay above 0 requires it.
    Ref<MainCurrencyRewardSO> _idleReward;
    float _idleRewardDelay = 0;  ///< Scaled seconds. With 0 only taps pay.
    Gradient _rewardColor;
    MinMaxFloat _valueIntervalForColor;  ///< The amounts at the gradient's ends.
    Ref<CommonIdlerLevelInputController> _inputController;
    // Governs the floating number alone; the payment and the event happen either way.
    bool _isShowIncomeInIngame = true;
    Ref<AnimatedNumberInfoUiElement> _animatedNumberTemplate;
    Ref<SceneObject> _spawnIncomePoint;

    // Kept so that StartLevel can tell whether payments are already running and Dispose can end
    // them.
    RoutineHandle _intervalRoutine;
};

}  // namespace Idle

}  // namespace throng
