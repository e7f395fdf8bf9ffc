/*
 * Makes a change of full-body set carry its hat and cloak along, and works out the main skin's
 * colour. SwapSet listens to the set handler and drives the handlers of the accessories and
 * colours, while MainSkinColor only reads.
 */
#include "game/skins/SkinKinds.h"

namespace throng {

namespace {

void TakeOff(Ref<ISkinReward> accessory) {
    // An accessory that is no longer in use is left alone, so a hat that the player has since
    // swapped for another stays on.
    if (accessory && accessory->IsUsed())
        accessory->SkinHandler().UseDefault();
}

void PutOn(Ref<ISkinReward> accessory) {
    if (accessory)
        accessory->Use();
}

}  // namespace

void DefaultSkinResourceHandler::Initialize() {
    SkinsResourcesHandler::Initialize();
    OnChangeUsedSkin += Bind(this, &DefaultSkinResourceHandler::SwapSet);
}

void DefaultSkinResourceHandler::SwapSet(Ref<ISkinReward> newSet) {
    // The old set comes off before the new one goes on: if both have the same hat, it is taken off
    // and then put on again, and ends up worn.
    if (const auto previous = LookOf<LocalRendererSkinInfo>(LastUsedSkin())) {
        TakeOff(previous->Hat);
        TakeOff(previous->Cloak);
        // The new set's colour needs no step here: with the colours back on their default,
        // MainSkinColor falls through to the set in use.
        if (previous->ColorType != CharacterColorType::None)
            ColorSkinResourceHandler::Instance().UseDefault();
    }
    if (const auto next = LookOf<LocalRendererSkinInfo>(newSet)) {
        PutOn(next->Hat);
        PutOn(next->Cloak);
    }
}

std::optional<CharacterColorType> MainSkinColor() {
    const ColorSkinResourceHandler& colors = ColorSkinResourceHandler::Instance();
    // The default colour counts as no choice, even though it has a look of its own.
    if (const auto chosen = LookOf<ColorSkinInfo>(colors.UsedSkinReward()); chosen && !colors.IsUseDefaultSkin())
        return chosen->CharacterColorType;
    // A set that leaves the colour alone yields the value None, not an empty optional; the result
    // is empty only when the set in use has no such look.
    if (const auto set = LookOf<LocalRendererSkinInfo>(DefaultSkinResourceHandler::Instance().UsedSkinReward()))
        return set->ColorType;
    return std::nullopt;
}

}  // namespace throng
