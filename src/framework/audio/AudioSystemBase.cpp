/*
 * Runs a sound channel on top of a source pool: it decides whether a sound may play, keeps the
 * saved on/off switch and handles pitches that build up over repeated plays. InitializeChannel
 * must come first, since the other calls use the pool and implementation it fills in. Switching
 * off here only mutes the mixer; sources that are playing go on.
 */
#include "framework/audio/AudioSystemBase.h"

#include "framework/audio/AudioSystemConfig.h"
#include "framework/audio/AudioSystemExternalImplementation.h"
#include "framework/audio/AudioSystemPool.h"
#include "framework/save/Stash.h"
#include "framework/startup/GameManager.h"

#include <algorithm>

namespace throng {

void AudioChannel::DescribeChannel(Fields& fields) {
    fields("pool", _pool);
    fields("implementation", _implementation);
    fields("config", _config);
}

void AudioChannel::InitializeChannel(SceneObject& object) {
    // Asking for the manager before its scene has loaded would make an empty one, and the game would never start.
    if (GameManager::HasInstance())
        _config = GameManager::Instance()->GetConfig<AudioSystemConfig>(ConfigKey());
    if (!_implementation)
        _implementation = std::make_shared<DummyAudioSystemExternalImplementation>();
    if (!_pool)
        _pool = object.AddComponent<AudioSystemPool>();

    // A saved choice wins over the config's default, and with neither the channel is on.
    _isAudioEnabled = Stash::Load(StorageEnablingKey(), !_config || _config->DefaultAvailability());
    // The mixer goes in before the sources are made, because each takes its output group on
    // creation.
    _pool->SetMixer(_config ? _config->Mixer() : nullptr);
    _pool->Initialize();
    RefreshVolume();
}

Ref<AudioSystemAudioSource> AudioChannel::Play(Ref<AudioSystemUnit> unit) {
    if (!_isAudioEnabled || IsEmptySound(unit) || unit->Clips.empty())
        return nullptr;
    // The list holds units whose pitch may still be raised. One that is not listed starts afresh,
    // while a listed one keeps its pitch and climbs further.
    if (unit->HasPitch && std::ranges::find(_pitchUnits, unit) == _pitchUnits.end()) {
        unit->SetPitchValue(unit->PitchStartValue);
        _pitchUnits.push_back(unit);
    }
    return _pool->Play(unit);
}

void AudioChannel::Stop(Ref<AudioSystemUnit> unit) {
    _pool->ReleaseSource(unit);
}

void AudioChannel::Stop(Ref<AudioSystemAudioSource> source) {
    _pool->ReleaseSource(source);
}

void AudioChannel::StopAll() {
    _pool->ReleaseAllSources();
}

void AudioChannel::PauseAll() {
    if (_isAudioEnabled)
        _pool->PauseAll();
    _implementation->SwitchSessionActivity(false);
}

void AudioChannel::ResumeAll() {
    // The reverse of PauseAll: the session is active again before any source resumes.
    _implementation->SwitchSessionActivity(true);
    if (_isAudioEnabled)
        _pool->ResumeAll();
}

void AudioChannel::SwitchAudioAvailability() {
    _isAudioEnabled = !_isAudioEnabled;
    Stash::Save(StorageEnablingKey(), _isAudioEnabled);
    Stash::SaveCache();
    RefreshVolume();
}

void AudioChannel::SetVolume(float volume) {
    _pool->SetMasterVolume(volume);
}

void AudioChannel::RefreshVolume() {
    SetVolume(_isAudioEnabled ? 1 : 0);
}

void AudioChannel::LowerPitches() {
    for (const Ref<AudioSystemUnit>& unit : _pitchUnits) {
        // With a decrease of 1 per second, a pitch of 2 is back at a start of 1 after one second.
        // SetPitchValue clamps at the start value, so the comparison below is met.
        if (unit)
            unit->SetPitchValue(unit->PitchValue() - unit->PitchDicreasePerSecondValue * Time::Delta());
    }
    std::erase_if(_pitchUnits,
                  [](const auto& unit) { return !unit || Approximately(unit->PitchValue(), unit->PitchStartValue); });
}

std::string AudioChannel::StorageEnablingKey() const {
    // For the key "audio" this gives "is_audio_enabled". Changing a channel's key loses the
    // player's saved choice.
    return fmt::format("is_{}_enabled", Key());
}

}  // namespace throng
