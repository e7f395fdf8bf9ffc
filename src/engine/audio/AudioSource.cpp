/*
 * Steers one playback that it shares with the clock. Play hands the clock a copy of the settings,
 * so each setter also passes its change on to the running playback; Pause, Resume and Stop just
 * set the playback's state, which the clock acts on in its next advance.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClock.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

/// Also turns NaN into 0.
float ClampUpTo(float value, float limit) {
    return value > 0 ? std::min(value, limit) : 0;
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("clip", _clip);
    fields("volume", _settings.Volume);
    fields("pitch", _settings.Pitch);
    fields("isLooping", _settings.IsLooping);
    fields("output", _settings.Output);
    fields("playsOnEnable", _playsOnEnable);
    fields.Require(_settings.Volume >= 0 && _settings.Volume <= 1, "volume must be from 0 to 1", "volume");
    fields.Require(_settings.Pitch >= 0 && _settings.Pitch <= MaxPitch, "pitch must be from 0 to 4", "pitch");
}

// Clamped rather than refused: 1.5 becomes 1, and -1 becomes 0.
void AudioSource::SetVolume(float volume) {
    _settings.Volume = ClampUpTo(volume, 1);
    PassSettingsOn();
}

// At pitch 0 the playback stands still but still counts as playing.
void AudioSource::SetPitch(float pitch) {
    _settings.Pitch = ClampUpTo(pitch, MaxPitch);
    PassSettingsOn();
}

void AudioSource::SetLooping(bool isLooping) {
    _settings.IsLooping = isLooping;
    PassSettingsOn();
}

void AudioSource::SetOutput(AudioMixerGroup group) {
    _settings.Output = std::move(group);
    PassSettingsOn();
}

void AudioSource::Play() {
    // Comes before the check, so that the old sound ends even when no new one can start.
    Stop();
    if (_clip && IsActiveAndEnabled())
        _playback = EngineState<AudioClock>().Begin(_clip, _settings);
}

void AudioSource::Stop() {
    // The clock owns the playback too, so letting go of it would not end the sound; the state has
    // to say so first. One that has finished keeps that state.
    if (_playback && !_playback->HasEnded())
        _playback->State = Playback::Status::Stopped;
    _playback.reset();
}

void AudioSource::Pause() {
    if (IsPlaying())
        _playback->State = Playback::Status::Paused;
}

void AudioSource::Resume() {
    if (IsPaused())
        _playback->State = Playback::Status::Playing;
}

bool AudioSource::IsPlaying() const {
    return _playback && _playback->State == Playback::Status::Playing;
}

bool AudioSource::IsPaused() const {
    return _playback && _playback->State == Playback::Status::Paused;
}

double AudioSource::Seconds() const {
    return _playback && !_playback->HasEnded() ? _playback->Seconds : 0;
}

void AudioSource::OnEnable() {
    if (_playsOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::PassSettingsOn() {
    // With nothing running, the new settings wait in _settings for the next Play.
    if (_playback && !_playback->HasEnded())
        _playback->Settings = _settings;
}

}  // namespace throng
