/*
 * Hands the device layer's types for links, notifications, quality and settings to the caller's
 * registry. A type added to this layer needs both its include and its name in a call below.
 */
#include "framework/device/DeviceTypes.h"

#include "framework/device/links/DeepLinkHandler.h"
#include "framework/device/links/SocialConfig.h"
#include "framework/device/links/UrlConfig.h"
#include "framework/device/notifications/NotificationData.h"
#include "framework/device/notifications/NotificationManager.h"
#include "framework/device/quality/DeviceSpecificSettingsStorage.h"
#include "framework/device/quality/FpsCounterManager.h"
#include "framework/device/quality/FpsTracker.h"
#include "framework/device/remote/LocationRemoteSettings.h"
#include "framework/device/settings/CharacterCountrySettings.h"
#include "framework/device/settings/CurvesStorage.h"

namespace throng {

void RegisterDeviceTypes(TypeRegistry& types) {
    // Add takes several types at once, so related ones share a call; the split has no other
    // meaning here.
    types.Add<DeepLinkHandler, SocialConfig, UrlConfig, LocationRemoteSettings>();
    types.Add<DeviceSpecificSettingsStorage, FpsCounterManager, FpsTracker>();
    types.Add<CharacterCountrySettings, CurvesStorage>();
    types.Add<NotificationData, NotificationManager>();
}

}  // namespace throng
