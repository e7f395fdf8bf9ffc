/*
 * Owns a channel's audio sources and routes them to one mixer group. Play first releases the sound
 * that the new one replaces, then takes a free source or makes another. Sources are never removed,
 * so the pool stays as large as the busiest moment made it. Volume is set on the mixer and not on
 * the sources.
 */
#include "framework/audio/AudioSystemPool.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Objects.h"
#include "framework/audio/AudioSystemAudioSource.h"
#include "framework/audio/AudioSystemUnit.h"

#include <algorithm>
#include <cmath>

namespace throng {

void AudioSystemPool::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sourcesLimit", _sourcesLimit);
    fields("sourceTemplate", _sourceTemplate);
}

void AudioSystemPool::Initialize() {
    // A limit of 0 still makes one source. The number is no ceiling, as FreeSource adds more on
    // demand.
    const int count = _sourcesLimit == 0 ? 1 : _sourcesLimit;
    for (int i = 0; i < count; ++i)
        CreateSource();
}

void AudioSystemPool::SetMixer(Ref<AudioMixer> mixer) {
    const std::optional<AudioMixerGroup> group = mixer ? mixer->FindGroup(AdditionalMixerGroupId) : std::nullopt;
    if (mixer && !(group && mixer->Decibels(MasterMixerGroupVolumeKey))) {
        Log::Error("The mixer {} needs a group \"{}\" and a parameter \"{}\"", mixer->Path(), AdditionalMixerGroupId,
                   MasterMixerGroupVolumeKey);
    }
    // If the group is missing, sources still go to the mixer itself, and Mixer() stays usable for
    // the volume. With no mixer it is null, and SetMasterVolume does nothing.
    _mixerGroup = group.value_or(AudioMixerGroup{.Mixer = mixer});
}

void AudioSystemPool::SetMasterVolume(float volume) {
    if (!Mixer())
        return;
    // Turns a linear volume into decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. Zero has no
    // finite logarithm and is mapped to silence directly; the clamp keeps values above 1 from
    // amplifying.
    const float decibels = volume > 0 ? 20 * std::log10(volume) : AudioMixer::SilentDecibels;
    Mixer()->SetDecibels(MasterMixerGroupVolumeKey, Clamp(decibels, AudioMixer::SilentDecibels, 0.0f));
}

Ref<AudioSystemAudioSource> AudioSystemPool::FreeSource() {
    const auto free = std::ranges::find_if(_sources, [](const auto& source) { return source->IsFree(); });
    return free != _sources.end() ? *free : CreateSource();
}

Ref<AudioSystemAudioSource> AudioSystemPool::CreateSource() {
    const Ref<AudioSystemAudioSource> source =
        _sourceTemplate ? Instantiate(_sourceTemplate, Ref(Object()))
                        : CreateObject("Source", Object())->AddComponent<AudioSystemAudioSource>();
    // Set only here, so a later SetMixer does not reach sources that already exist.
    source->GetAudioSource()->SetOutput(_mixerGroup);
    _sources.push_back(source);
    return source;
}

Ref<AudioSystemAudioSource> AudioSystemPool::Play(Ref<AudioSystemUnit> unit) {
    // A replaced sound that fades keeps its source until it is done, so the new one starts on
    // another and the two overlap.
    ReleaseSource(unit->Replace);
    const Ref<AudioSystemAudioSource> source = FreeSource();
    source->Play(unit);
    return source;
}

void AudioSystemPool::ReleaseSource(Ref<AudioSystemUnit> unit) {
    if (!unit)
        return;
    const auto playing = std::ranges::find_if(_sources, [&](const auto& source) {
        // A source remembers its unit after the clip has run out, hence the IsPlaying check.
        // Skipping those that are stopping lets two calls stop two sources of the same unit.
        return source->CurrentUnit() == unit && source->IsPlaying() && !source->IsStopping();
    });
    if (playing != _sources.end())
        ReleaseSource(*playing);
}

void AudioSystemPool::ReleaseSource(Ref<AudioSystemAudioSource> source) {
    if (source)
        source->Stop();
}

void AudioSystemPool::ReleaseAllSources() {
    // A copy, because a source's stop callback may play a sound and so grow the pool.
    for (const auto& source : std::vector(_sources))
        source->Stop();
}

void AudioSystemPool::PauseAll() {
    for (const auto& source : _sources)
        source->Pause();
}

void AudioSystemPool::ResumeAll() {
    // Sources that were not paused ignore this.
    for (const auto& source : _sources)
        source->Resume();
}

}  // namespace throng
