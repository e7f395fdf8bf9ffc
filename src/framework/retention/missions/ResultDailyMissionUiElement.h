#pragma once

#include "framework/retention/missions/CommonDailyMissionUiElement.h"

namespace throng {

class Animator;
class DynamicUiElement;
class ParticleSystem;

/// The result mission's row, with a chest that opens by itself once every other mission is completed.
class ResultDailyMissionUiElement : public DailyMission::CommonDailyMissionUiElement {
public:
    void Describe(Fields& fields) override;
    void Initialize(DailyMission::MissionPtr mission) override;
    void Show() override;
    void Hide() override;
    void Claim() override;

private:
    void CurrentMissionBaseOnOnMissionProgressChanged() override;
    void SwitchChestEffect(bool isOn);

    Ref<Animator> _chestAnimator;
    float _collectRewardDelay = 1;
    float _spawnChestEffectDelay = 0.25f;
    Ref<ParticleSystem> _chestOpeningEffect;
    float _autoOpeningDelay = 1;
    Ref<DynamicUiElement> _resultRootAnimation;
    Ref<SwitchableUiElementBase> _showSwitchableUiElement;  ///< On while the mission is still to be completed.
    Ref<DynamicUiElementsSequence> _resultClaimAnimationSequence;
};

}  // namespace throng
