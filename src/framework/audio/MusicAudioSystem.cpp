/*
 * Adds to the basic channel a queue of music requested while it is off.
 */
#include "framework/audio/MusicAudioSystem.h"

#include "framework/audio/AudioSystemPool.h"

namespace throng {

Ref<AudioSystemAudioSource> MusicAudioSystem::Play(Ref<AudioSystemUnit> unit) {
    if (!IsAudioEnabled()) {
        _delayedUnits.push_back(unit);
        return nullptr;
    }
    const Ref<AudioSystemAudioSource> source = AudioSystemBase::Play(unit);
    OnPlay.Raise(source);
    return source;
}

void MusicAudioSystem::StopAll() {
    AudioSystemBase::StopAll();
    // Otherwise stopped music would start at the next switch-on.
    _delayedUnits.clear();
}

void MusicAudioSystem::SwitchAudioAvailability() {
    AudioSystemBase::SwitchAudioAvailability();
    if (!IsAudioEnabled()) {
        Pool().PauseAll();
        return;
    }
    Pool().ResumeAll();
    // The queue is emptied before playing, so an OnPlay listener that switches music off can queue
    // units without disturbing this loop.
    for (const Ref<AudioSystemUnit>& unit : std::exchange(_delayedUnits, {}))
        Play(unit);
}

}  // namespace throng
