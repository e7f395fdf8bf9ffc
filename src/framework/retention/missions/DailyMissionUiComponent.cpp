/*
 * Ties a missions button and its badge to the daily mission manager that arrives with the screen's
 * show info. Initialize takes the manager and starts following its new-mission flag, Show hooks up
 * the click, and Hide drops both subscriptions. The badge is hooked up in Initialize and not in
 * Show, so after a Hide it follows the flag again only once Initialize has run again.
 */
#include "framework/retention/missions/DailyMissionUiComponent.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void DailyMissionUiComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", _button);
    fields("notificationSwitchableUiElement", _notificationSwitchableUiElement);
}

void DailyMissionUiComponent::Initialize(const ShowInfoPtr& data) {
    const auto info = std::dynamic_pointer_cast<DailyMission::IUiDailyMissionInfo>(data);
    if (!info || !info->DailyMissionManager)
        return;
    _dailyMissionManager = info->DailyMissionManager;
    // Sets the badge from the flag as it stands now, without waiting for the event to be raised.
    SwitchBadge(_dailyMissionManager->HasNewMission());
    _dailyMissionManager->OnHasNewMissionChanged.AddUnique(Bind(this, &DailyMissionUiComponent::SwitchBadge));
}

void DailyMissionUiComponent::Show() {
    _button->OnClick.AddUnique(Bind(this, &DailyMissionUiComponent::OpenMissions));
}

void DailyMissionUiComponent::Hide() {
    if (_dailyMissionManager)
        _dailyMissionManager->OnHasNewMissionChanged.RemoveOwner(*this);
    _button->OnClick.RemoveOwner(*this);
}

void DailyMissionUiComponent::SwitchBadge(bool hasNewMission) {
    _notificationSwitchableUiElement->SwitchActivity(hasNewMission);
}

void DailyMissionUiComponent::OpenMissions() {
    if (_dailyMissionManager)
        _dailyMissionManager->ShowMissions();
}

}  // namespace throng
