#pragma once

#include "engine/scene/Component.h"

namespace throng {

class AudioSource;
class AudioSystemUnit;

/// One of a channel's pooled sources. Once it is free it may be handed to any other sound.
class AudioSystemAudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<AudioSource> GetAudioSource() const { return _audioSource; }
    /// The unit last played, until it is stopped.
    Ref<AudioSystemUnit> CurrentUnit() const { return _currentUnit; }
    /// Lets a holder notice that the source has moved on to another sound.
    int PlayCount() const { return _playCount; }
    bool IsPlaying() const;
    bool IsStopping() const { return _isStopping; }
    bool IsFree() const { return !IsPlaying() && !_isStopping && !_isPaused; }

    void Play(Ref<AudioSystemUnit> unit);
    /// Fades out or cuts off, as the unit says.
    void Stop();
    void Pause();
    void Resume();
    /// Runs once, when a Stop of the current sound is complete.
    void SetOnStopped(Action<> callback) { _onStopped = std::move(callback); }

private:
    void OnCreate() override;
    Routine FadeOutAndStop();

    Ref<AudioSource> _audioSource;
    Ref<AudioSystemUnit> _currentUnit;
    Action<> _onStopped;
    int _playCount = 0;
    bool _isPaused = false;
    bool _isStopping = false;
};

}  // namespace throng
