#pragma once

#include "engine/base/Ref.h"
#include "engine/device/Haptics.h"

namespace throng {

class AudioSystemUnit;

/// Plays a haptic and, if there is one, a sound. Unlike a GameImpactInfo, it is never throttled.
void PlayFeedback(HapticType impact, Ref<AudioSystemUnit> sound);

}  // namespace throng
