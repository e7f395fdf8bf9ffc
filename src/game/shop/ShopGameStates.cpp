/*
 * Gives each shop state its screen, and lets two of the shops act on the staged characters. On
 * entry the base class calls ShowStateScreen, where ShowShop shows the screen and hands its
 * current page to ApplyNewSection; that is virtual, so the overrides here also run when the screen
 * turns to another page. They call the base first, because it stages the characters that they then
 * change. Both listen to a skin handler while the shop is open and let go of it in Hide.
 */
#include "game/shop/ShopGameStates.h"

#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/looks/CharacterVisualController.h"
#include "game/shop/ShopScreens.h"
#include "game/skins/SkinKinds.h"

namespace throng {

void ColorGameStateEntity::ShowStateScreen() {
    ShowShop<ColorShopScreen>();
}

void SetsGameStateEntity::ShowStateScreen() {
    ShowShop<SetsShopScreen>();
}

void HairsGameStateEntity::Describe(Fields& fields) {
    ShopGameStateEntityBase::Describe(fields);
    fields("emptySkinGlove", _emptySkinGlove);
}

void HairsGameStateEntity::Hide() {
    ShopGameStateEntityBase::Hide();
    // Matters when the shop is left on the gloves' page; turning to another page has already
    // removed the subscription.
    GlovesSkinResourceHandler::Instance().OnChangeUsedSkin.RemoveOwner(*this);
}

void HairsGameStateEntity::ApplyNewSection(ShopSectionBase& section) {
    ShopGameStateEntityBase::ApplyNewSection(section);
    // Read after the base call, since only then does CurrentInfo describe the new page.
    const bool isGlovesPage = Stage().CurrentInfo().SkinType == SkinTypes::Gloves;
    GlovesSkinResourceHandler& gloves = GlovesSkinResourceHandler::Instance();
    if (isGlovesPage) {
        // Added uniquely, as the player can come back to this page while the shop is open. The
        // event reports later choices only, so the gloves already in use are put on directly.
        gloves.OnChangeUsedSkin.AddUnique(Bind(this, &HairsGameStateEntity::WearGloves));
        WearGloves(gloves.UsedSkinReward());
    } else {
        gloves.OnChangeUsedSkin.RemoveOwner(*this);
        // Changes only what the staged characters wear; the handler's glove in use stays as it
        // was.
        WearGloves(_emptySkinGlove);
    }
    for (const Ref<RunningCharacter>& character : Stage().Characters())
        character->GetCharacterAnimatorController()->IsGlovesShop(isGlovesPage);
}

void HairsGameStateEntity::ShowStateScreen() {
    ShowShop<HairsShopScreen>();
}

void HairsGameStateEntity::WearGloves(Ref<ISkinReward> gloves) {
    for (const Ref<RunningCharacter>& character : Stage().Characters())
        character->VisualController()->SetSkin(LookOf(gloves), true);
}

void FatalityGameStateEntity::Hide() {
    // Comes before the base's Hide, which disposes the characters, so that the flag is lowered
    // while they are still staged.
    SetIsShop(false);
    ShopGameStateEntityBase::Hide();
    FatalitySkinResourceHandler::Instance().OnChangeUsedSkin.RemoveOwner(*this);
}

// Not in Show: characters ignore their animator's parameters until they have been staged.
void FatalityGameStateEntity::ApplyNewSection(ShopSectionBase& section) {
    ShopGameStateEntityBase::ApplyNewSection(section);
    // From here on a newly chosen move is performed at once. The direct call below covers the move
    // already in use, for which no change is reported.
    FatalitySkinResourceHandler::Instance().OnChangeUsedSkin.AddUnique(
        Bind(this, &FatalityGameStateEntity::PerformMove));
    SetIsShop(true);
    PerformMove();
}

void FatalityGameStateEntity::ShowStateScreen() {
    ShowShop<FatalityShopScreen>();
}

void FatalityGameStateEntity::SetIsShop(bool isShop) {
    for (const Ref<RunningCharacter>& character : Stage().Characters())
        character->GetCharacterAnimatorController()->SetIsShop(isShop);
}

void FatalityGameStateEntity::PerformMove() {
    for (const Ref<RunningCharacter>& character : Stage().Characters())
        character->GetCharacterAnimatorController()->SpecialAttackShop();
}

}  // namespace throng
