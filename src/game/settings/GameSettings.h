#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"
#include "framework/core/scene/PhysicsUtils.h"

namespace throng {

class MainCurrencyRewardSO;

/// What a level pays, and how exact its physics are.
class GameSettings : public Asset {
public:
    int FreeColorSwitchesInDay = 2;
    Ref<MainCurrencyRewardSO> WinReward;
    Ref<MainCurrencyRewardSO> BonusWinReward;
    Ref<MainCurrencyRewardSO> LoseReward;
    PhysicsSetupInfo GamePhysics = PhysicsSetupInfo::Optimized();
    PhysicsSetupInfo FinishPhysics = PhysicsSetupInfo::Default();

    void Describe(Fields& fields) override;

    /// What watching a video multiplies a reward by.
    int AdRewardMultiplier() const { return _adRewardMultiplier; }
    /// How the text of a gate fades with distance.
    const Curve& GateTextFogCurve() const { return _gateTextFogCurve; }

private:
    int _adRewardMultiplier = 5;
    Curve _gateTextFogCurve;
};

}  // namespace throng
