#pragma once

#include "engine/audio/AudioMixer.h"

namespace throng {

class AudioClip;

/// What a source may change while it plays.
struct PlaybackSettings {
    float Volume = 1;
    float Pitch = 1;
    bool IsLooping = false;
    AudioMixerGroup Output;
};

/// One run of a clip, from Play to its end. The source steers it, the clock moves it on and the output follows it.
struct Playback {
    enum class Status { Playing, Paused, Stopped, Finished };

    Ref<AudioClip> Clip;
    PlaybackSettings Settings;
    Status State = Status::Playing;
    double Seconds = 0;  ///< The place in the clip.
    bool IsNew = true;   ///< Until the end of the frame in which it began.

    bool HasEnded() const { return State == Status::Stopped || State == Status::Finished; }
    float Gain() const { return Settings.Volume * Settings.Output.Gain(); }
    void Advance(float realSeconds);
};

}  // namespace throng
