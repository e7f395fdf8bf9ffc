/*
 * Binds the fields of the game's skin looks to the keys of their data.
 */
#include "game/skins/GameSkinInfos.h"

#include "engine/animation/AnimationClip.h"
#include "game/skins/SkinKinds.h"

namespace throng {

void LocalRendererSkinInfo::Describe(Fields& fields) {
    RendererSkinInfo::Describe(fields);
    fields("colorType", ColorType);
    fields("hat", Hat);
    fields("cloak", Cloak);
}

void ColorSkinInfo::Describe(Fields& fields) {
    // Here the name means the member, which hides the enum of the same name; the header therefore
    // writes the type as throng::CharacterColorType.
    fields("characterColorType", CharacterColorType);
}

void FatalitySkinInfo::Describe(Fields& fields) {
    fields("animationClip", AnimationClip);
}

void AttachedObjectSkinInfo::Describe(Fields& fields) {
    fields("objectSkinInfo", ObjectSkinInfo);
}

}  // namespace throng
