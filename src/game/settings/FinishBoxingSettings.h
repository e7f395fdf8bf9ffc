#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Asset.h"

namespace throng {

/// How the size of the crowd becomes the strength of the player's boxer.
class FinishBoxingSettings : public Asset {
public:
    float PlayerDamageIncreasePerCharacter = 0;
    float PlayerHealthIncreasePerCharacter = 0;
    float PlayerStartHealth = 10;
    float PlayerAdditionalHealthMultiplier = 0.01f;

    void Describe(Fields& fields) override {
        fields("playerDamageIncreasePerCharacter", PlayerDamageIncreasePerCharacter);
        fields("playerHealthIncreasePerCharacter", PlayerHealthIncreasePerCharacter);
        fields("playerStartHealth", PlayerStartHealth);
        fields("playerAdditionalHealthMultiplier", PlayerAdditionalHealthMultiplier);
    }
};

}  // namespace throng
