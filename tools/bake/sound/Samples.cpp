#include "bake/sound/Samples.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace throng {

namespace {

constexpr float RumbleHertz = 25;
constexpr float InaudibleShareOfPeak = 0.002f;
constexpr double TailFadeSeconds = 0.01;
constexpr std::size_t BytesPerSample = 2;

float PeakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void AppendNumber(std::string& bytes, std::size_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

std::string WaveHeader(std::size_t channelCount, std::size_t dataSize) {
    constexpr std::size_t formatSize = 16;
    constexpr std::size_t integerEncoding = 1;
    std::string body = "WAVEfmt ";
    AppendNumber(body, formatSize, 4);
    AppendNumber(body, integerEncoding, 2);
    AppendNumber(body, channelCount, 2);
    AppendNumber(body, SampleRate, 4);
    AppendNumber(body, SampleRate * channelCount * BytesPerSample, 4);
    AppendNumber(body, channelCount * BytesPerSample, 2);
    AppendNumber(body, 8 * BytesPerSample, 2);
    body += "data";
    AppendNumber(body, dataSize, 4);

    std::string header = "RIFF";
    AppendNumber(header, body.size() + dataSize, 4);
    return header + body;
}

}  // namespace

float FallPerSample(float seconds) {
    return std::pow(0.001f, 1 / (seconds * SampleRate));
}

void MixInto(Samples& target, std::span<const float> source, std::size_t start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    float* out = target.data() + start;
    for (const float sample : source)
        *out++ += sample * gain;
}

void RemoveRumble(Samples& samples) {
    constexpr float speed = 2 * Pi * RumbleHertz / SampleRate;
    float rumble = 0;
    for (float& sample : samples) {
        rumble += (sample - rumble) * speed;
        sample -= rumble;
    }
}

void Normalize(std::span<Samples> channels, float peakDecibels) {
    float peak = 0;
    for (const Samples& channel : channels)
        peak = std::max(peak, PeakOf(channel));
    if (peak == 0)
        throw std::runtime_error("the recipe makes no sound");

    const float gain = std::pow(10.0f, peakDecibels / 20) / peak;
    for (Samples& channel : channels) {
        for (float& sample : channel)
            sample *= gain;
    }
}

void TrimTail(Samples& samples) {
    const float threshold = PeakOf(samples) * InaudibleShareOfPeak;
    while (!samples.empty() && std::abs(samples.back()) < threshold)
        samples.pop_back();

    const std::size_t fade = std::min(samples.size(), ToSampleCount(TailFadeSeconds));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void WrapAround(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

std::string EncodeWave(std::span<const Samples> channels) {
    const std::size_t length = channels.front().size();
    const std::size_t dataSize = length * channels.size() * BytesPerSample;
    std::string bytes = WaveHeader(channels.size(), dataSize);
    const std::size_t headerSize = bytes.size();
    bytes.resize(headerSize + dataSize);

    char* out = bytes.data() + headerSize;
    for (std::size_t i = 0; i < length; ++i) {
        for (const Samples& channel : channels) {
            const long value = std::lrint(Clamp(channel[i], -1.0f, 1.0f) * 32767);
            *out++ = static_cast<char>(value);
            *out++ = static_cast<char>(value >> 8);
        }
    }
    return bytes;
}

}  // namespace throng
