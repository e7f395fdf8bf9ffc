/*
 * Stands in for a notification service: Initialize reports one launch and one runtime push,
 * registering logs an error, and the rest does nothing.
 */
#pragma once

#include "engine/base/Log.h"
#include "framework/device/notifications/INotificationRegistrar.h"

namespace throng {

/// The registrar of a platform that has no notifications.
class MockNotificationRegistrar final : public INotificationRegistrar {
public:
    void Initialize() override {
        // Both events carry an empty category and empty data, so a handler must expect a push that
        // names no category.
        AppLaunchFromPushDetected.Raise({}, {});
        RuntimePushDetected.Raise({}, {});
    }
    void Dispose() override {}
    void RegisterNotification(const NotificationInfo&, const NotificationTimeInfo&) override {
        Log::Error("NOTIFICATIONS WORK ONLY ON IOS AND ANDROID");
    }
    void ResetCategory(std::string_view) override {}
    void OnApplicationFocused(bool) override {}
    void CheckAppLaunchFromPush() override {}
};

}  // namespace throng
