/*
 * Registers the classes of the game's shops in one call: the buttons and pages of the kinds of
 * skin, the shop screens and the game states that show them. MenuGameStateEntity is among them, as
 * it is declared beside the shop states.
 */
#include "game/shop/GameShopTypes.h"

#include "game/shop/ShopGameStates.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/SkinShopParts.h"

namespace throng {

void RegisterGameShopTypes(TypeRegistry& types) {
    types.Add<DefaultSkinShopButton, DefaultSkinShopSection, ColorSkinShopButton, ColorSkinShopSection,
              HatsSkinShopButton, HatsSkinShopSection, CloaksSkinShopButton, CloaksSkinShopSection,
              GlovesSkinShopButton, GlovesSkinShopSection, FatalitySkinShopButton, FatalitySkinShopSection,
              ColorShopScreen, SetsShopScreen, HairsShopScreen, FatalityShopScreen, MenuGameStateEntity,
              ColorGameStateEntity, SetsGameStateEntity, HairsGameStateEntity, FatalityGameStateEntity>();
}

}  // namespace throng
