#pragma once

#include "framework/audio/AudioSystemAudioSource.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/core/singletons/SingletonMonoBehaviour.h"

#include <vector>

namespace throng {

class AudioSystemConfig;
class AudioSystemExternalImplementation;
class AudioSystemPool;

/// A channel of sound with its own sources, volume and saved on/off switch.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    /// Names the saved switch.
    virtual std::string_view Key() const = 0;
    /// A part of the name of the channel's AudioSystemConfig.
    virtual std::string_view ConfigKey() const = 0;

    /// Null when the channel is off, or the unit is null or has no clips.
    virtual Ref<AudioSystemAudioSource> Play(Ref<AudioSystemUnit> unit);
    /// Stops one of the sources that play the unit.
    void Stop(Ref<AudioSystemUnit> unit);
    void Stop(Ref<AudioSystemAudioSource> source);
    virtual void StopAll();
    /// For an interruption, such as an ad.
    void PauseAll();
    void ResumeAll();

    bool IsAudioEnabled() const { return _isAudioEnabled; }
    /// Switches the channel on or off, and saves that at once.
    virtual void SwitchAudioAvailability();
    /// From 0 to 1.
    void SetVolume(float volume);
    /// Full volume if the channel is on, else silence.
    void RefreshVolume();

    static bool IsEmptySound(const Ref<AudioSystemUnit>& unit) { return !unit; }

protected:
    void DescribeChannel(Fields& fields);
    void InitializeChannel(SceneObject& object);
    void LowerPitches();
    AudioSystemPool& Pool() const { return *_pool; }

private:
    std::string StorageEnablingKey() const;

    Ref<AudioSystemPool> _pool;
    std::shared_ptr<AudioSystemExternalImplementation> _implementation;
    /// Taken from the GameManager. One that is set in data serves a channel that is needed before the main scene.
    Ref<AudioSystemConfig> _config;
    std::vector<Ref<AudioSystemUnit>> _pitchUnits;
    bool _isAudioEnabled = false;
};

/// A channel as a singleton, made from the template "Prefabs/T".
template <class T>
class AudioSystemBase : public SingletonMonoBehaviour<T>, public AudioChannel {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        DescribeChannel(fields);
    }

    void Initialize() override { InitializeChannel(this->Object()); }

private:
    void Update() override { LowerPitches(); }
};

}  // namespace throng
