#pragma once

#include "engine/scene/Component.h"

namespace throng {

class AudioSystemAudioSource;
class AudioSystemUnit;

/// Plays a sound effect that grows fainter with this object's distance from the centre of play.
class Sound3dSfxSource : public Component {
public:
    /// What disabling the component does to its sound.
    enum class DisableType { None, ForgetUnit, Stop };

    void Describe(Fields& fields) override;

    /// Stops the previous sound, if it is still held.
    void Play();
    void Stop();
    /// Lets the sound play on at the volume it has.
    void ForgetPreviousUnit() { _unit = nullptr; }
    /// For the next Play.
    void SetSounds(Ref<AudioSystemUnit> newUnit) { _currentAudioUnit = newUnit; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsPlaying() const;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    /// Null once the pool has given the source to another sound.
    Ref<AudioSystemAudioSource> HeldSource() const;
    float VolumeByDistance() const;

    Ref<AudioSystemUnit> _sound;
    Curve _volumeCurve = Curve::Linear();  ///< Over closeness: 0 at the edge, 1 at the centre.
    Ref<Collider> _sourceCollider;         ///< Half its width is how far the sound carries. It is kept disabled.
    bool _loop = false;                    ///< Starts playing by itself.
    DisableType _disableType = DisableType::ForgetUnit;

    Ref<AudioSystemUnit> _currentAudioUnit;
    Ref<AudioSystemAudioSource> _unit;
    int _unitPlayCount = 0;
    float _volume = 0;
    float _size = 0;
};

}  // namespace throng
