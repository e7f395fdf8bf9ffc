/*
 * Opens the consent screen on the loading scene's canvas, through LoadingGameEntryPoint, and hands
 * it the caller's callback and settings as its show info.
 */
#include "framework/boot/consent/GdprPopupImplementation.h"

#include "framework/boot/consent/GdprPrivacyPolicyIngamePopup.h"
#include "framework/boot/loading/LoadingGameEntryPoint.h"

namespace throng::Gdpr {

void GdprPopupIngameImplementation::ShowPopup(const GdprPrivacyPolicyShowInfo& info) {
    const auto popupInfo = std::make_shared<PrivacyPolicyPopupInfo>();
    popupInfo->AcceptCallback = info.Callback;
    popupInfo->Settings = info.Settings;
    // GdprGameInitializeEntity::Load keeps waiting until the accept callback has run.
    if (!GameLoading::LoadingGameEntryPoint::Instance()->CreateScreen(_ingamePopup, popupInfo))
        Log::Error("There is no consent popup, so loading cannot go on");
}

}  // namespace throng::Gdpr
