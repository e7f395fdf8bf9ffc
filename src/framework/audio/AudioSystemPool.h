#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace throng {

class AudioSystemAudioSource;
class AudioSystemUnit;

/// A channel's sources, as children of its object. It grows whenever all are busy.
class AudioSystemPool : public Component {
public:
    static constexpr std::string_view MasterMixerGroupVolumeKey = "Master";
    static constexpr std::string_view AdditionalMixerGroupId = "Additional";

    void Describe(Fields& fields) override;
    void Initialize();

    Ref<AudioMixer> Mixer() const { return _mixerGroup.Mixer; }
    /// Set it before Initialize. One that lacks the group or the parameter is logged.
    void SetMixer(Ref<AudioMixer> mixer);
    const AudioMixerGroup& MixerGroup() const { return _mixerGroup; }
    /// From 0 to 1.
    void SetMasterVolume(float volume);

    const std::vector<Ref<AudioSystemAudioSource>>& Sources() const { return _sources; }
    /// The first that is free, or else a new one.
    Ref<AudioSystemAudioSource> FreeSource();
    Ref<AudioSystemAudioSource> CreateSource();

    Ref<AudioSystemAudioSource> Play(Ref<AudioSystemUnit> unit);
    /// Stops the first source that plays the unit and is not fading out yet.
    void ReleaseSource(Ref<AudioSystemUnit> unit);
    void ReleaseSource(Ref<AudioSystemAudioSource> source);
    void ReleaseAllSources();
    void PauseAll();
    void ResumeAll();

private:
    int _sourcesLimit = 0;  ///< How many sources are made up front.
    Ref<AudioSystemAudioSource> _sourceTemplate;
    AudioMixerGroup _mixerGroup;
    std::vector<Ref<AudioSystemAudioSource>> _sources;
};

}  // namespace throng
