/*
 * Hands out a clip's samples, reading them on the first request and again once they have been let
 * go. A clip made from samples has no reader, so ForgetSamples leaves it alone and Samples finds
 * them in place.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Log.h"

#include <stdexcept>

namespace throng {

AudioClip::AudioClip(int sampleRate, int channelCount, std::vector<std::int16_t> samples)
    : _sampleRate(sampleRate),
      _channelCount(channelCount),
      _sampleCount(samples.size()),
      _samples(std::move(samples)) {}

AudioClip::AudioClip(int sampleRate, int channelCount, std::size_t sampleCount, SampleReader reader)
    : _sampleRate(sampleRate), _channelCount(channelCount), _sampleCount(sampleCount), _reader(std::move(reader)) {}

std::span<const std::int16_t> AudioClip::Samples() {
    if (!_samples) {
        try {
            _samples = _reader();
            if (_samples->size() != _sampleCount)
                throw std::runtime_error("it has changed since it was loaded");
        } catch (const std::exception& fault) {
            // The silence is kept like real samples, so the warning does not come again until
            // ForgetSamples has dropped it.
            Log::Warning("The sound {} cannot be read again ({}), and plays silent.", Name(), fault.what());
            _samples = std::vector<std::int16_t>(_sampleCount);
        }
    }
    return *_samples;
}

void AudioClip::ForgetSamples() {
    if (_reader)
        _samples.reset();
}

}  // namespace throng
