#pragma once

#include "engine/scene/Component.h"
#include "framework/retention/missions/IDailyMissionManager.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class Button;
class SwitchableUiElementBase;

/// The button that opens the missions, with a badge for new ones. It is idle until its screen is shown with an
/// IUiDailyMissionInfo.
class DailyMissionUiComponent : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void Hide() override;

private:
    void SwitchBadge(bool hasNewMission);
    void OpenMissions();

    Ref<Button> _button;
    Ref<SwitchableUiElementBase> _notificationSwitchableUiElement;
    Ref<DailyMission::IDailyMissionManager> _dailyMissionManager;
};

}  // namespace throng
