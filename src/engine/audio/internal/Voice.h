#pragma once

#include "engine/audio/Playback.h"

#include <AL/al.h>

#include <memory>
#include <span>
#include <vector>

namespace throng {

/// A clip's samples, handed to OpenAL as stereo.
class ClipBuffer {
public:
    explicit ClipBuffer(AudioClip& clip);
    ClipBuffer(const ClipBuffer&) = delete;
    ClipBuffer& operator=(const ClipBuffer&) = delete;
    ~ClipBuffer();

    Ref<AudioClip> Clip() const { return _clip; }
    ALuint Handle() const { return _handle; }
    /// The loudest sample of any channel between the two places in the clip, or a little beyond; full scale is 1.
    float LoudestBetween(double fromSeconds, double toSeconds, bool isLooping) const;

private:
    void ComputeBlockPeaks(std::span<const std::int16_t> samples, int channelCount, int sampleRate);

    Ref<AudioClip> _clip;
    ALuint _handle = 0;
    std::vector<float> _blockPeaks;
    double _blocksPerSecond = 0;
};

/// An OpenAL source, which sounds one playback at a time.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    bool IsFree() const { return !_playback; }
    /// What it sounds; null when it is free or fading out.
    const Playback* Heard() const { return _fadeSecondsLeft ? nullptr : _playback.get(); }

    /// Takes the playback on, to be heard from PlayIfStarting on.
    void Start(std::shared_ptr<const Playback> playback, std::shared_ptr<const ClipBuffer> buffer);
    void PlayIfStarting();
    /// Takes over what changed in the playback, and becomes free once nothing more is to be heard.
    void Follow(float realSeconds);
    /// Ends the sound without the click of a sudden stop.
    void FadeOut();
    /// Adds to each of the coming stretches, one after another from now, the loudest that it may sound on either side
    /// in it or within the slack before and after; full scale is 1.
    void AddLoudest(std::span<float> stretches, double stretchSeconds, double slackSeconds) const;

private:
    void ApplySettings();
    void Free();
    ALint State() const;

    ALuint _handle = 0;
    std::shared_ptr<const Playback> _playback;
    std::shared_ptr<const ClipBuffer> _buffer;
    std::optional<float> _fadeSecondsLeft;
    bool _isStarting = false;
};

}  // namespace throng
