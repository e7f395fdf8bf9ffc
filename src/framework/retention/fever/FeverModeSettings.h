#pragma once

#include "engine/scene/Asset.h"
#include "framework/core/time/UpdateTypes.h"
#include "framework/device/GameImpactInfo.h"

namespace throng {

/// How a fever meter fills and drains, and how long and how often its fever runs.
class FeverModeSettings : public Asset {
public:
    bool IsAutoActive = false;
    int MaxActivationCount = 1;
    float MaxValue = 1;
    float DefaultAddValue = 0;
    float ValueDecreasePerSecond = 0;
    bool CanDecreaseOnMax = false;  ///< Otherwise a full meter waits to be activated.
    float FeverDuration = 0;        ///< Seconds.
    TimeUpdateType DurationUpdateType = TimeUpdateType::Default;
    GameImpactInfo ReadyActivateImpact;
    GameImpactInfo ActivateImpact;
    GameImpactInfo FinishImpact;
    std::string SaveKey;  ///< With none, every run starts with all activations.

    void Describe(Fields& fields) override;

    bool IsCorrectActivationKey() const { return !SaveKey.empty(); }
    int InitializeActivationCount() const;
    int SavedActivationCount() const;
    void SetSavedActivationCount(int count) const;
    void TrySaveActivationCount(int count) const;
    void ResetActivationCount() const { TrySaveActivationCount(MaxActivationCount); }
};

}  // namespace throng
