/*
 * Lists for the TypeRegistry the classes that take part in starting the game: first the loading
 * scene's entry point and screens, then the steps that start managers, then the consent step with
 * its settings, its ways of asking and its popup.
 */
#include "framework/boot/BootTypes.h"

#include "framework/boot/ManagerSteps.h"
#include "framework/boot/consent/GdprGameInitializeEntity.h"
#include "framework/boot/consent/GdprPopupImplementation.h"
#include "framework/boot/consent/GdprPrivacyPolicyIngamePopup.h"
#include "framework/boot/consent/GdprSettings.h"
#include "framework/boot/consent/GdprStatusImplementation.h"
#include "framework/boot/loading/CommonGameLoadingScreen.h"
#include "framework/boot/loading/CommonGameSplashScreen.h"
#include "framework/boot/loading/LoadingGameEntryPoint.h"

namespace throng {

void RegisterBootTypes(TypeRegistry& types) {
    using namespace GameLoading;
    using namespace Gdpr;
    types.Add<LoadingGameEntryPoint, CommonGameSplashScreen, CommonGameLoadingScreen>();
    types.Add<CommonStartGameInitializeEntity, AdvertisementGameInitializeEntity, PostAdvertisementGameInitializeEntity,
              OnlineServicesGameInitializeEntity>();
    // GdprStatusImplementation and GdprPopupImplementation are abstract, so they are not listed;
    // the classes derived from them are.
    types.Add<GdprGameInitializeEntity, GdprCountriesSettings, GdprPopupSettings, GdprAdvertisementStatusImplementation,
              GdprLocationStatusImplementation, GdprPopupIngameImplementation, GdprPrivacyPolicyIngamePopup>();
}

}  // namespace throng
