/*
 * Shapes raw sample buffers and packs them into a WAV file. Sounds are summed with MixInto,
 * cleared of rumble and either wrapped into a loop or trimmed. Limit and Normalize then work on
 * all channels together with one gain for each moment, so the balance between the sides holds.
 * EncodeWave comes last, since it clamps whatever is still above full scale.
 */
#include "bake/sound/Samples.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace throng {

namespace {

constexpr float RumbleHertz = 25;
constexpr float InaudibleShareOfPeak = 0.002f;
constexpr double TailFadeSeconds = 0.01;
constexpr std::size_t BytesPerSample = 2;
/// Long enough to take a low note's swing down smoothly, short enough that a beat's attack stays a beat.
constexpr double LimiterAheadSeconds = 0.005;
constexpr double LimiterReleaseSeconds = 0.08;

float PeakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Writes the lowest byte first, as WAV demands: 44100 is 0xAC44 and becomes 44 AC 00 00 in four
// bytes.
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

    // The RIFF size leaves out its own eight bytes: 36 bytes of body plus the data, for a header
    // of 44 bytes in all.
    std::string header = "RIFF";
    AppendNumber(header, body.size() + dataSize, 4);
    return header + body;
}

}  // namespace

// 60 dB is a factor of 0.001, here spread over all samples of the time, which must be above zero.
float FallPerSample(float seconds) {
    return std::pow(0.001f, 1 / (seconds * SampleRate));
}

// The source must not lie within the target, because growing the target may move its memory. An
// empty source can still lengthen the target with silence, up to the start.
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
        // A running average follows the slow part of the signal, and subtracting it leaves the
        // rest. The factor is about 0.0036 for each sample.
        rumble += (sample - rumble) * speed;
        sample -= rumble;
    }
}

void Limit(std::span<Samples> channels, float decibels, bool isLoop) {
    const std::size_t count = channels.front().size();
    float peak = 0;
    for (const Samples& channel : channels)
        peak = std::max(peak, PeakOf(channel));
    // Relative to the present peak: 6 dB puts the ceiling at about half of it. With 0 dB, or in
    // silence, it equals the peak and the channels stay untouched.
    const float ceiling = peak * std::pow(10.0f, -decibels / 20);
    if (count == 0 || ceiling >= peak)
        return;

    // The gain that each moment allows, and from it the least in the moments just ahead.
    std::vector<float> room(count);
    for (std::size_t i = 0; i < count; ++i) {
        float loudest = 0;
        for (const Samples& channel : channels)
            loudest = std::max(loudest, std::abs(channel[i]));
        // A moment at 0.8 under a ceiling of 0.4 may keep half its level. The loudest channel
        // decides for all.
        room[i] = loudest > ceiling ? ceiling / loudest : 1;
    }
    const auto roomAt = [&](std::size_t i) { return isLoop ? room[i % count] : i < count ? room[i] : 1.0f; };
    // A loop goes round twice, so that its start hears the release of its end.
    const std::size_t length = isLoop ? 2 * count : count;
    const std::size_t ahead = std::max<std::size_t>(ToSampleCount(LimiterAheadSeconds), 1);
    std::vector<float> least(length);
    std::deque<std::pair<std::size_t, float>> window;  // Rising gains, oldest first.
    for (std::size_t i = 0; i < length + ahead - 1; ++i) {
        const float gain = roomAt(i);
        // An older gain that is no lower than the new one leaves the window first, so it can never
        // be the least again.
        while (!window.empty() && window.back().second >= gain)
            window.pop_back();
        window.emplace_back(i, gain);
        if (window.front().first + ahead <= i)
            window.pop_front();
        // The window now spans the moments from i + 1 - ahead to i. With ahead at 3, i = 4 settles
        // least[2] from moments 2, 3 and 4.
        if (i + 1 >= ahead)
            least[i + 1 - ahead] = window.front().second;
    }

    // Down at once, up slowly; then averaged over the look-ahead, which keeps each gain within what its moment allows.
    const float release = 1 - std::exp(-1 / static_cast<float>(LimiterReleaseSeconds * SampleRate));
    float held = 1;
    double sum = 0;
    std::vector<float> gains(length);
    for (std::size_t i = 0; i < length; ++i) {
        held = least[i] < held ? least[i] : held + (least[i] - held) * release;
        // Overwritten with the held gain, so that the sum later loses exactly what it gained.
        least[i] = held;
        sum += held;
        if (i >= ahead)
            sum -= least[i - ahead];
        // Each gain in this average was held at or below the room of moment i, which lay in its
        // look-ahead, so the average is too. The first moments divide by the fewer gains there
        // are.
        gains[i] = static_cast<float>(sum / static_cast<double>(std::min(i + 1, ahead)));
    }
    for (Samples& channel : channels) {
        // For a loop this picks the second lap, for anything else the offset is zero.
        for (std::size_t i = 0; i < count; ++i)
            channel[i] *= gains[length - count + i];
    }
}

void Normalize(std::span<Samples> channels, float peakDecibels) {
    float peak = 0;
    for (const Samples& channel : channels)
        peak = std::max(peak, PeakOf(channel));
    if (peak == 0)
        throw std::runtime_error("the recipe makes no sound");

    // With a peak of 0.5 and a goal of -20 dB, the gain is 0.1 / 0.5 = 0.2.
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
    // Counts back from the end, so the last sample becomes exactly zero. A fade of four samples
    // multiplies by 0.75, 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void WrapAround(Samples& samples, std::size_t length) {
    // The remainder lets a tail longer than the loop go round several times: with a length of 100,
    // sample 250 lands on 50. The length must not be zero. Shorter sounds are filled up with
    // silence.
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
        // Channels alternate sample by sample, low byte first. A value of 0.5 becomes 16384,
        // stored as 00 40.
        for (const Samples& channel : channels) {
            const long value = std::lrint(Clamp(channel[i], -1.0f, 1.0f) * 32767);
            *out++ = static_cast<char>(value);
            *out++ = static_cast<char>(value >> 8);
        }
    }
    return bytes;
}

}  // namespace throng
