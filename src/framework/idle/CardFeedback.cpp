/*
 * Starts the sound first and then the haptic on the current device, waiting for neither.
 */
#include "framework/idle/CardFeedback.h"

#include "engine/device/Device.h"
#include "framework/audio/SfxAudioSystem.h"

namespace throng {

void PlayCardFeedback(HapticType impact, Ref<AudioSystemUnit> sound) {
    SfxAudioSystem::Instance()->Play(sound);
    CurrentDevice().GetHaptics().Play(impact);
}

}  // namespace throng
