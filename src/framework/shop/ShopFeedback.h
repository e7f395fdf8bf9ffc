#pragma once

#include "engine/base/Ref.h"
#include "engine/device/Haptics.h"

namespace throng {

class AudioSystemUnit;

/// Plays a haptic and, if there is one, a sound. Nothing is throttled: every tick of a search counts.
void PlayShopFeedback(HapticType impact, Ref<AudioSystemUnit> sound);

}  // namespace throng
