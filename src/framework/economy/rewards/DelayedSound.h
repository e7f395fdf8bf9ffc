#pragma once

#include "engine/base/Ref.h"

namespace throng {

class AudioSystemUnit;

/// Plays a sound effect after that much game time, unless its owner has gone by then.
void PlaySoundAfter(Tracked& owner, float seconds, Ref<AudioSystemUnit> sound);

}  // namespace throng
