#include "game/startup/LocalMarketingBuilder.h"

#include "framework/levels/state/GameStateManager.h"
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

Task<> LocalMarketingBuilder::CreateDebugLevel(CommonCreateLevelInfo createLevelInfo) {
    // The game screen takes up a new level only when the menu is entered, so the menu has to be left first.
    GameStateManager::Instance()->SetGameState(GameState::Finish);
    return MarketingBuilder::CreateDebugLevel(std::move(createLevelInfo));
}

}  // namespace throng
