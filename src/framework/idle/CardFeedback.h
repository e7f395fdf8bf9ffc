#pragma once

#include "engine/base/Ref.h"
#include "engine/device/Haptics.h"

namespace throng {

class AudioSystemUnit;

/// The haptic and the sound with which an upgrade card answers a tap.
void PlayCardFeedback(HapticType impact, Ref<AudioSystemUnit> sound);

}  // namespace throng
