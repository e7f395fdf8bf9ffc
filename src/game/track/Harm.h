#pragma once

#include "game/characters/DamageInfo.h"

namespace throng {

class RunningCharacter;

/// Kills the character in that way, or with the kill type None damages it and throws it away from the source.
/// False for a boosted character, which takes no harm.
bool TryHarm(RunningCharacter& character, CharacterKillType killType, DamageInfo damage, Vector3 source);

}  // namespace throng
