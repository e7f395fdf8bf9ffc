#include "engine/audio/internal/Voice.h"

#include "engine/audio/AudioClip.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace throng {

namespace {

/// OpenAL smooths a change of gain over its next block of samples, which is shorter than this.
constexpr float FadeSeconds = 0.05f;
/// OpenAL holds a source at full volume unless told otherwise, so that a mixer group above 0 dB would be no louder.
constexpr float LoudestGain = 10;
/// The clip's frames that share one peak, which is all that the limiter needs to know of them.
constexpr std::size_t BlockFrames = 256;

}  // namespace

ClipBuffer::ClipBuffer(AudioClip& clip) : _clip(clip) {
    alGenBuffers(1, &_handle);
    // A mono clip goes to both sides whole, as a phone's one speaker would play it. OpenAL would set it straight ahead
    // instead, and take some of it off each side, by how much depending on its version.
    std::vector<std::int16_t> sides;
    std::span<const std::int16_t> samples = clip.Samples();
    ComputeBlockPeaks(samples, clip.ChannelCount(), clip.SampleRate());
    if (clip.ChannelCount() == 1) {
        sides.reserve(2 * samples.size());
        for (const std::int16_t sample : samples)
            sides.insert(sides.end(), {sample, sample});
        samples = sides;
    }
    alBufferData(_handle, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 clip.SampleRate());
    // The card has its own copy now.
    clip.ForgetSamples();
}

ClipBuffer::~ClipBuffer() {
    alDeleteBuffers(1, &_handle);
}

void ClipBuffer::ComputeBlockPeaks(std::span<const std::int16_t> samples, int channelCount, int sampleRate) {
    _blocksPerSecond = sampleRate / static_cast<double>(BlockFrames);
    const std::size_t blockSamples = BlockFrames * static_cast<std::size_t>(channelCount);
    for (std::size_t start = 0; start < samples.size(); start += blockSamples) {
        int loudest = 0;
        for (const int sample : samples.subspan(start, std::min(blockSamples, samples.size() - start)))
            loudest = std::max(loudest, std::abs(sample));
        _blockPeaks.push_back(static_cast<float>(loudest) / 32768);
    }
}

float ClipBuffer::LoudestBetween(double fromSeconds, double toSeconds, bool isLooping) const {
    const auto count = static_cast<std::int64_t>(_blockPeaks.size());
    auto from = static_cast<std::int64_t>(std::floor(fromSeconds * _blocksPerSecond));
    auto to = static_cast<std::int64_t>(std::floor(toSeconds * _blocksPerSecond));
    if (!isLooping) {
        from = std::max<std::int64_t>(from, 0);
        to = std::min(to, count - 1);
    }
    to = std::min(to, from + count - 1);  // Once round a loop is enough.
    float loudest = 0;
    for (std::int64_t block = from; block <= to; ++block)
        loudest = std::max(loudest, _blockPeaks[static_cast<std::size_t>((block % count + count) % count)]);
    return loudest;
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
    _isStarting = true;
}

void Voice::PlayIfStarting() {
    if (std::exchange(_isStarting, false))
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

void Voice::AddLoudest(std::span<float> stretches, double stretchSeconds, double slackSeconds) const {
    const Playback* playback = Heard();
    if (!playback)
        return;
    const PlaybackSettings& settings = playback->Settings;
    const float gain = std::min(playback->Gain(), LoudestGain);
    // Where the card has got to, which the clock may have fallen behind in a long frame.
    float start = static_cast<float>(playback->Seconds);
    if (!_isStarting)
        alGetSourcef(_handle, AL_SEC_OFFSET, &start);
    for (float& stretch : stretches) {
        stretch += gain * _buffer->LoudestBetween(start - slackSeconds * settings.Pitch,
                                                  start + (stretchSeconds + slackSeconds) * settings.Pitch,
                                                  settings.IsLooping);
        start += static_cast<float>(stretchSeconds * settings.Pitch);
    }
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
    _isStarting = false;
}

ALint Voice::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_handle, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace throng
