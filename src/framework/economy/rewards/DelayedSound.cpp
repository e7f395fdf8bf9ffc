/*
 * Schedules a sound on the game's delay manager, bound to the owner; a null sound schedules
 * nothing.
 */
#include "framework/economy/rewards/DelayedSound.h"

#include "framework/audio/SfxAudioSystem.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

void PlaySoundAfter(Tracked& owner, float seconds, Ref<AudioSystemUnit> sound) {
    // The lambda holds its own Ref to the sound.
    if (sound)
        DelayManager::Instance()->ExecuteInTime(seconds,
                                                Bind(&owner, [sound] { SfxAudioSystem::Instance()->Play(sound); }));
}

}  // namespace throng
