/*
 * Connects the game to the registrar: requests go down with the category's authored record, and
 * the registrar's events are raised again as the manager's own.
 */
#include "framework/device/notifications/NotificationManager.h"

#include "engine/scene/Engine.h"

namespace throng {

Ref<NotificationManager> NotificationManager::I() {
    return EngineState<Ref<NotificationManager>>();
}

void NotificationManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("dataProvider", _dataProvider);
}

void NotificationManager::RegisterNotification(std::string_view categoryId, const NotificationTimeInfo& timeInfo) {
    _notificationRegistrar->RegisterNotification(_dataProvider.GetNotificationInfo(categoryId), timeInfo);
}

void NotificationManager::OnCreate() {
    // A later manager leaves the first in place but still sets up its own registrar.
    if (!I())
        EngineState<Ref<NotificationManager>>() = this;
    const auto relayTo = [this](PushEvent& event) {
        return Bind(
            this, [&event](const std::string& categoryId, const std::string& data) { event.Raise(categoryId, data); });
    };
    // The relays must be in place before Initialize, because the mock raises both events there and
    // they would be lost.
    _notificationRegistrar->AppLaunchFromPushDetected += relayTo(AppLaunchFromPushDetected);
    _notificationRegistrar->RuntimePushDetected += relayTo(RuntimePushDetected);
    _notificationRegistrar->Initialize();
}

}  // namespace throng
