/*
 * Adds two things to the common skin reveal: an emblem for the type of skin, and the set's colour
 * on the preview character. Both depend on the reward, so they follow the base Show and are left
 * out when there is no reward.
 */
#include "game/screens/ProgressSkinScreen.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Texture.h"
#include "game/characters/looks/CharacterVisualController.h"
#include "game/skins/SkinKinds.h"

#include <algorithm>

namespace throng {

void ProgressSkinScreen::ProgressSkinInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("sprite", Sprite);
}

void ProgressSkinScreen::Describe(Fields& fields) {
    CommonProgressSkinScreen::Describe(fields);
    fields("skinImage", _skinImage);
    fields("infos", _infos);
}

void ProgressSkinScreen::Show() {
    CommonProgressSkinScreen::Show();
    if (!Reward())
        return;
    ShowEmblem();
    PaintSet();
}

void ProgressSkinScreen::ShowEmblem() {
    const auto info = std::ranges::find(_infos, Reward()->SkinType(), &ProgressSkinInfo::Type);
    // A type without an entry turns the image off, so that no emblem of an earlier skin is left
    // showing.
    _skinImage->SetEnabled(info != _infos.end());
    if (info != _infos.end())
        _skinImage->SetSprite(info->Sprite);
}

// Leaves the preview as it is when the reward has no such look or there is no character to paint.
void ProgressSkinScreen::PaintSet() {
    const auto set = LookOf<LocalRendererSkinInfo>(Reward());
    if (!set || CharacterSkinControllers().empty())
        return;
    if (const auto preview = CharacterSkinControllers().front().As<CharacterVisualController>())
        preview->TryRefreshColor(set->ColorType);
}

}  // namespace throng
