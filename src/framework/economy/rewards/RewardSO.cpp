/*
 * Describes the sprite and UI element behind the default getters of a reward.
 */
#include "framework/economy/rewards/RewardSO.h"

#include "engine/render/Texture.h"
#include "framework/economy/rewards/RewardUIElementBase.h"

namespace throng {

void RewardSO::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("uiElement", _uiElement);
}

}  // namespace throng
