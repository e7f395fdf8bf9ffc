/*
 * Sets the contract between the notification manager and a platform's service: calls go down
 * through the virtual methods, and reports come back through the two events.
 */
#pragma once

#include "engine/base/Event.h"
#include "framework/core/Lifecycle.h"
#include "framework/device/notifications/NotificationInfo.h"

namespace throng {

/// Carries a notification's category and its data.
using PushEvent = Event<const std::string&, const std::string&>;

/// A platform's notification service.
class INotificationRegistrar : public IFullInititable {
public:
    // Attach handlers before Initialize, as an implementation may raise either event inside it.
    PushEvent AppLaunchFromPushDetected;
    PushEvent RuntimePushDetected;

    virtual void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& timeInfo) = 0;
    virtual void ResetCategory(std::string_view categoryId) = 0;
    virtual void OnApplicationFocused(bool focus) = 0;
    virtual void CheckAppLaunchFromPush() = 0;
};

}  // namespace throng
