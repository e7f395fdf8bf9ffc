/*
 * Plays the haptic on the current device first, then the sound effect; a null sound leaves just
 * the haptic.
 */
#include "framework/shop/ShopFeedback.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"

namespace throng {

void PlayShopFeedback(HapticType impact, Ref<AudioSystemUnit> sound) {
    CurrentDevice().GetHaptics().Play(impact);
    if (sound)
        SfxAudioSystem::Instance()->Play(sound);
}

}  // namespace throng
