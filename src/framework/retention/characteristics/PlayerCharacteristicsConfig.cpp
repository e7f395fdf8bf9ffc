/*
 * Maps the fields of the stat assets to their data names, with the base part of a stat nested
 * inside its entity.
 */
#include "framework/retention/characteristics/PlayerCharacteristicsConfig.h"

#include "engine/data/Fields.h"
#include "engine/render/Texture.h"

namespace throng {

void PlayerCharacteristicsId::Describe(Fields& fields) {
    fields("key", _key);
}

void PlayerCharacteristicsInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("value", Value);
    fields("id", Id);
}

void PlayerCharacteristicsConfigEntity::Describe(Fields& fields) {
    fields("defaultInfo", DefaultInfo);
    fields("sprite", Sprite);
    fields("name", Name);
    fields("maxValue", MaxValue);
    // The stat bars divide by this limit, and it is the upper end of the clamp that starts at 0.
    fields.Require(MaxValue > 0, "maxValue must be above 0", "maxValue");
}

void PlayerCharacteristicsConfig::Describe(Fields& fields) {
    fields("entities", _entities);
}

}  // namespace throng
