#pragma once

#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

namespace throng {

/// Plays one clip at a time, in real time and with no place in space. Disabling it stops the sound.
class AudioSource : public Component {
public:
    static constexpr float MaxPitch = 4;

    void Describe(Fields& fields) override;

    Ref<AudioClip> Clip() const { return _clip; }
    /// Takes effect at the next Play.
    void SetClip(Ref<AudioClip> clip) { _clip = clip; }
    float Volume() const { return _settings.Volume; }
    /// Clamped to [0, 1].
    void SetVolume(float volume);
    float Pitch() const { return _settings.Pitch; }
    /// Also the speed; clamped to [0, MaxPitch].
    void SetPitch(float pitch);
    bool IsLooping() const { return _settings.IsLooping; }
    void SetLooping(bool isLooping);
    const AudioMixerGroup& Output() const { return _settings.Output; }
    void SetOutput(AudioMixerGroup group);

    /// Starts from the beginning. Does nothing more than Stop with no clip, or while disabled.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// False while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// The place in the clip; 0 when there is nothing to play on with.
    double Seconds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PassSettingsOn();

    Ref<AudioClip> _clip;
    PlaybackSettings _settings;
    bool _playsOnEnable = false;
    std::shared_ptr<Playback> _playback;
};

}  // namespace throng
