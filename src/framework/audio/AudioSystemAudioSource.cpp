/*
 * Plays one sound at a time for a pool and fades it out on request. Play sets the source up from a
 * unit, and Stop runs a routine over several frames that ends by calling back and letting go of
 * the unit. The paused and stopping flags keep a silent source from counting as free while its
 * sound is unfinished.
 */
#include "framework/audio/AudioSystemAudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/core/collections/ListUtills.h"

namespace throng {

void AudioSystemAudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("audioSource", _audioSource);
}

void AudioSystemAudioSource::OnCreate() {
    if (!_audioSource)
        _audioSource = Object().AddComponent<AudioSource>();
}

bool AudioSystemAudioSource::IsPlaying() const {
    return _audioSource->IsPlaying();
}

void AudioSystemAudioSource::Play(Ref<AudioSystemUnit> unit) {
    _currentUnit = unit;
    // A callback set for the previous sound must not fire for this one.
    _onStopped = nullptr;
    ++_playCount;

    // The rise comes before the sound: from a start of 1 with an increase of 0.5, the first play
    // is at 1.5 and one straight after it at 2.
    if (unit->HasPitch)
        unit->SetPitchValue(unit->PitchValue() + unit->PitchIncreaseValue);
    _audioSource->SetPitch(unit->HasPitch ? unit->PitchValue() : 1);
    _audioSource->SetClip(unit->Clips.size() < 2 ? unit->Clips.at(0) : ListUtills::GetRandomElement(unit->Clips));
    _audioSource->SetVolume(unit->Volume);
    _audioSource->SetLooping(unit->IsLoop);
    _audioSource->Play();
}

void AudioSystemAudioSource::Stop() {
    if (!_isStopping && _currentUnit)
        StartRoutine(FadeOutAndStop());
}

void AudioSystemAudioSource::Pause() {
    if (IsFree() || _isPaused)
        return;
    _audioSource->Pause();
    _isPaused = true;
}

void AudioSystemAudioSource::Resume() {
    if (std::exchange(_isPaused, false))
        _audioSource->Resume();
}

Routine AudioSystemAudioSource::FadeOutAndStop() {
    const float fullVolume = _audioSource->Volume();
    // Taken once from the starting volume, so the fade is even: 0.8 with a factor of 0.2 loses
    // 0.16 a frame and ends after about five.
    const float step = fullVolume * _currentUnit->StopFactor;
    const bool fades = _currentUnit->IsSaveStop;
    // A paused sound would otherwise hold its fade until Resume.
    _isPaused = false;
    _isStopping = true;

    while (fades && _audioSource->Volume() > 0) {
        co_await NextFrame();
        if (!_isPaused)
            _audioSource->SetVolume(_audioSource->Volume() - step);
    }

    _audioSource->Stop();
    _audioSource->SetVolume(fullVolume);
    // _isStopping is still set here, so a sound played by the callback gets another source. On
    // this one, its unit would be cleared by the next line.
    RunGuarded(Object(), [this] { CallOnce(_onStopped); });
    _currentUnit = nullptr;
    _isStopping = false;
}

}  // namespace throng
