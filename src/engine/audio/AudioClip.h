#pragma once

#include "engine/scene/Asset.h"

#include <cstdint>
#include <span>
#include <vector>

namespace throng {

/// A recorded sound, mono or stereo, held in memory as interleaved 16-bit samples.
class AudioClip : public Asset {
public:
    AudioClip(int sampleRate, int channelCount, std::vector<std::int16_t> samples)
        : _sampleRate(sampleRate), _channelCount(channelCount), _samples(std::move(samples)) {}

    int SampleRate() const { return _sampleRate; }
    int ChannelCount() const { return _channelCount; }
    std::span<const std::int16_t> Samples() const { return _samples; }
    /// Seconds, at pitch 1.
    double Length() const { return static_cast<double>(_samples.size()) / _channelCount / _sampleRate; }

private:
    int _sampleRate;
    int _channelCount;
    std::vector<std::int16_t> _samples;
};

}  // namespace throng
