/*
 * Registers the audio assets and components with the type registry.
 */
#include "framework/audio/AudioSystemTypes.h"

#include "framework/audio/AudioSystemConfig.h"
#include "framework/audio/AudioSystemExternalImplementation.h"
#include "framework/audio/AudioSystemPool.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"

namespace throng {

void RegisterAudioSystemTypes(TypeRegistry& types) {
    // AudioSystemExternalImplementation is abstract and cannot be created, so its dummy subclass
    // is listed instead.
    types.Add<AudioSystemUnit, AudioSystemConfig, DummyAudioSystemExternalImplementation>();
    types.Add<AudioSystemAudioSource, AudioSystemPool, MusicAudioSystem, SfxAudioSystem>();
}

}  // namespace throng
