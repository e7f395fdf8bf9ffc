#pragma once

#include "framework/retention/missions/DailyMissionSettings.h"
#include "framework/samples/rewards/RewardSample.h"
#include "framework/ui/buttons/ButtonBase.h"

namespace throng {

/// Hands the daily missions to the sample's screen.
class MissionsSample : public RewardSample {
private:
    ShowInfoPtr ScreenInfo() const override;
};

/// Reports progress, as a game would.
class SampleMissionProgressButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void Click() override;

private:
    DailyMissionType _missionType = DailyMissionType::Default;
    int _amount = 1;
};

}  // namespace throng
