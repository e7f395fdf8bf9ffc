#include "game/startup/LocalMarketingBuilder.h"

#include "framework/services/debug/MarketingManager.h"
#include "game/skins/SkinKinds.h"

namespace throng {

void LocalMarketingBuilder::Start() {
    MarketingBuilder::Start();
    Marketing::MarketingManager& menu = *Marketing::MarketingManager::Instance();
    menu.AddElement<Marketing::ButtonElement>(
        "Unlock skins", Bind(DefaultSkinResourceHandler::Instance().Config(), &SkinsResourcesConfig::UnlockAll));
    menu.AddElement<Marketing::ButtonElement>(
        "Unlock hairs", Bind(HatsSkinResourceHandler::Instance().Config(), &SkinsResourcesConfig::UnlockAll));
}

}  // namespace throng
