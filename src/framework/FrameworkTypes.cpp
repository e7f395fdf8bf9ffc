/*
 * Registers the data types of the framework layer by passing one registry through the registration
 * function of each area. The caller owns the registry, and it goes by reference from call to call,
 * so what every area adds ends up in the same place. Nothing is returned or kept here. The ads
 * area shows the pattern: its function adds its settings, condition and interface types to the
 * registry it is given.
 */
#include "framework/FrameworkTypes.h"

#include "framework/ads/AdsTypes.h"
#include "framework/analytics/AnalyticsTypes.h"
#include "framework/audio/AudioSystemTypes.h"
#include "framework/boot/BootTypes.h"
#include "framework/camera/CameraRigTypes.h"
#include "framework/chests/ChestsTypes.h"
#include "framework/core/CoreTypes.h"
#include "framework/device/DeviceTypes.h"
#include "framework/economy/EconomyTypes.h"
#include "framework/effects/EffectsTypes.h"
#include "framework/idle/IdleCardsTypes.h"
#include "framework/input/InputTypes.h"
#include "framework/levels/LevelsTypes.h"
#include "framework/retention/RetentionTypes.h"
#include "framework/samples/FrameworkSamplesTypes.h"
#include "framework/services/ServicesTypes.h"
#include "framework/shop/ShopTypes.h"
#include "framework/shop/progress/SkinProgressTypes.h"
#include "framework/skins/SkinOwnershipTypes.h"
#include "framework/skins/looks/SkinLooksTypes.h"
#include "framework/startup/StartupTypes.h"
#include "framework/ui/UiTypes.h"
#include "framework/ui/level/LevelUiTypes.h"

namespace throng {

// Holds no type names of its own. A new type goes into the function of its area, while a new area
// needs both an include above and a call here.
void RegisterFrameworkTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterStartupTypes(types);
    RegisterAudioSystemTypes(types);
    RegisterDeviceTypes(types);
    RegisterInputTypes(types);
    RegisterCameraRigTypes(types);
    RegisterAnalyticsTypes(types);
    RegisterLevelsTypes(types);
    RegisterEffectsTypes(types);
    RegisterUiTypes(types);
    RegisterLevelUiTypes(types);
    RegisterEconomyTypes(types);
    RegisterAdsTypes(types);
    RegisterSkinOwnershipTypes(types);
    RegisterSkinLooksTypes(types);
    RegisterIdleCardsTypes(types);
    RegisterShopTypes(types);
    RegisterSkinProgressTypes(types);
    RegisterChestsTypes(types);
    RegisterRetentionTypes(types);
    RegisterServicesTypes(types);
    RegisterBootTypes(types);
    RegisterFrameworkSamplesTypes(types);
}

}  // namespace throng
