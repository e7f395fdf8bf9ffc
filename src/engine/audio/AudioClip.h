#pragma once

#include "engine/scene/Asset.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace throng {

/// A recorded sound, mono or stereo, as interleaved 16-bit samples.
///
/// The samples of a file are read only when first asked for, and can be let go of again: the sound card keeps a copy
/// of its own, and a game with no card never needs them. The music alone is megabytes.
class AudioClip : public Asset {
public:
    /// Reads the samples again; throws std::runtime_error when it cannot.
    using SampleReader = std::function<std::vector<std::int16_t>()>;

    AudioClip(int sampleRate, int channelCount, std::vector<std::int16_t> samples);
    AudioClip(int sampleRate, int channelCount, std::size_t sampleCount, SampleReader reader);

    int SampleRate() const { return _sampleRate; }
    int ChannelCount() const { return _channelCount; }
    /// Reads them if need be. Samples that can no longer be read are silent, with a warning.
    std::span<const std::int16_t> Samples();
    /// Of a clip that can read its samples again; one made from samples keeps them.
    void ForgetSamples();
    /// Seconds, at pitch 1.
    double Length() const { return static_cast<double>(_sampleCount) / _channelCount / _sampleRate; }

private:
    int _sampleRate;
    int _channelCount;
    std::size_t _sampleCount;
    SampleReader _reader;
    std::optional<std::vector<std::int16_t>> _samples;
};

}  // namespace throng
