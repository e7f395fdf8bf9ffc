/*
 * Registers the audio components, the mixer and the track as types; clips come in through the
 * importer for .wav files instead.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrack.h"
#include "engine/audio/WaveImporter.h"

namespace throng {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioMixer, AudioSource, AudioTrack>();
    types.AddImporter(".wav", std::make_shared<WaveImporter>());
}

}  // namespace throng
