#include "engine/audio/internal/Voice.h"

#include "engine/audio/AudioClip.h"

#include <AL/alext.h>

namespace throng {

namespace {

/// OpenAL smooths a change of gain over its next block of samples, which is shorter than this.
constexpr float FadeSeconds = 0.05f;
/// OpenAL holds a source at full volume unless told otherwise, so that a mixer group above 0 dB would be no louder.
constexpr float LoudestGain = 10;

}  // namespace

ClipBuffer::ClipBuffer(AudioClip& clip) : _clip(clip) {
    alGenBuffers(1, &_handle);
    alBufferData(_handle, clip.ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples().data(),
                 static_cast<ALsizei>(clip.Samples().size_bytes()), clip.SampleRate());
}

ClipBuffer::~ClipBuffer() {
    alDeleteBuffers(1, &_handle);
}

Voice::Voice() {
    alGenSources(1, &_handle);
    alSourcei(_handle, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(_handle, AL_MAX_GAIN, LoudestGain);
}

Voice::~Voice() {
    alDeleteSources(1, &_handle);
}

void Voice::Start(std::shared_ptr<const Playback> playback, std::shared_ptr<const ClipBuffer> buffer) {
    _playback = std::move(playback);
    _buffer = std::move(buffer);
    alSourcei(_handle, AL_BUFFER, static_cast<ALint>(_buffer->Handle()));
    alSourcef(_handle, AL_SEC_OFFSET, static_cast<float>(_playback->Seconds));
    ApplySettings();
    alSourcePlay(_handle);
}

void Voice::Follow(float realSeconds) {
    if (IsFree())
        return;
    if (_fadeSecondsLeft)
        *_fadeSecondsLeft -= realSeconds;

    const ALint state = State();
    if (state == AL_STOPPED || (_fadeSecondsLeft && *_fadeSecondsLeft <= 0))
        Free();
    else if (_fadeSecondsLeft)
        return;
    else if (_playback->State == Playback::Status::Stopped)
        FadeOut();
    else if (_playback->State == Playback::Status::Paused)
        alSourcePause(_handle);
    else {
        // This includes a finished playback: the card lags behind the clock, and may play the tail out.
        ApplySettings();
        if (state == AL_PAUSED)
            alSourcePlay(_handle);
    }
}

void Voice::FadeOut() {
    alSourcef(_handle, AL_GAIN, 0);
    _fadeSecondsLeft = FadeSeconds;
}

void Voice::ApplySettings() {
    alSourcef(_handle, AL_GAIN, _playback->Gain());
    alSourcef(_handle, AL_PITCH, _playback->Settings.Pitch);
    alSourcei(_handle, AL_LOOPING, _playback->Settings.IsLooping);
}

void Voice::Free() {
    alSourceStop(_handle);
    alSourcei(_handle, AL_BUFFER, 0);
    _playback.reset();
    _buffer.reset();
    _fadeSecondsLeft.reset();
}

ALint Voice::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_handle, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace throng
