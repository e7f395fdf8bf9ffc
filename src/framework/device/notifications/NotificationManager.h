/*
 * Holds the authored notifications and owns the registrar, which is initialized in OnCreate and
 * disposed in OnDestroy. Game code talks to the component alone and needs no knowledge of the
 * service behind it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/device/notifications/MockNotificationRegistrar.h"
#include "framework/device/notifications/NotificationData.h"

namespace throng {

/// Schedules local notifications by category, and passes on what the platform reports of them.
class NotificationManager : public Component {
public:
    PushEvent AppLaunchFromPushDetected;
    PushEvent RuntimePushDetected;

    /// The first one created.
    static Ref<NotificationManager> I();

    void Describe(Fields& fields) override;

    void RegisterNotification(std::string_view categoryId, const NotificationTimeInfo& timeInfo);
    void ClearPushCategoryData(std::string_view categoryId) { _notificationRegistrar->ResetCategory(categoryId); }
    void CheckAppLaunchFromPush() { _notificationRegistrar->CheckAppLaunchFromPush(); }

private:
    void OnCreate() override;
    void OnDestroy() override { _notificationRegistrar->Dispose(); }
    // Pause is the reverse of focus: a pause of true reaches the registrar as a focus of false.
    void OnApplicationPause(bool isPaused) override { _notificationRegistrar->OnApplicationFocused(!isPaused); }

    NotificationDataProvider _dataProvider;
    // Filled at construction, so the methods above can use it without a null check.
    std::unique_ptr<INotificationRegistrar> _notificationRegistrar = std::make_unique<MockNotificationRegistrar>();
};

}  // namespace throng
