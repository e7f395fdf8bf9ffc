/*
 * Plays the haptic on the current device, then passes the sound on without testing it.
 */
#include "framework/device/Feedback.h"

#include "engine/device/Device.h"
#include "framework/audio/SfxAudioSystem.h"

namespace throng {

void PlayFeedback(HapticType impact, Ref<AudioSystemUnit> sound) {
    CurrentDevice().GetHaptics().Play(impact);
    SfxAudioSystem::Instance()->Play(sound);
}

}  // namespace throng
