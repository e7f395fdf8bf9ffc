/*
 * Takes the config from the game manager in Initialize, which must have run before OpenUrl looks
 * up a page in it.
 */
#include "framework/device/links/SocialManager.h"

#include "framework/device/links/UrlConfig.h"
#include "framework/startup/GameManager.h"

namespace throng {

void SocialManager::Initialize() {
    _config = GameManager::Instance()->GetConfig<SocialConfig>();
}

void SocialManager::OpenUrl(SocialUrlType urlType) const {
    if (const Ref<UrlConfig> page = _config->GetUrl(urlType))
        page->OpenLink();
}

}  // namespace throng
