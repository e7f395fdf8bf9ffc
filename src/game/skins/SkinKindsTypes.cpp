/*
 * Registers the reward asset classes of the six kinds of skin in one call.
 */
#include "game/skins/SkinKindsTypes.h"

#include "game/skins/SkinKinds.h"

namespace throng {

void RegisterSkinKindsTypes(TypeRegistry& types) {
    types.Add<DefaultSkinReward, ColorSkinReward, HatsSkinReward, CloaksSkinReward, GlovesSkinReward,
              FatalitySkinReward>();
}

}  // namespace throng
