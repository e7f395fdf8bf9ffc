#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace throng {

inline constexpr int SampleRate = 44100;

/// One channel of sound; full scale is 1.
using Samples = std::vector<float>;

inline std::size_t ToSampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

/// What a level is multiplied by at each sample so that it falls by 60 dB in that time.
float FallPerSample(float seconds);

/// Adds the source to the target from that sample on. The target grows as needed.
void MixInto(Samples& target, std::span<const float> source, std::size_t start, float gain);
/// Takes out what is too low to hear, which would only use up headroom.
void RemoveRumble(Samples& samples);
/// Holds the loudest moments of all channels alike down by up to that many decibels, so that the sound can be louder
/// for the same peak. It looks a little ahead, so no peak gets past it, and lets go slowly enough not to be heard. The
/// channels must be equally long; a loop's end leads into its start.
void Limit(std::span<Samples> channels, float decibels, bool isLoop);
/// Scales all channels alike. Throws if they are silent.
void Normalize(std::span<Samples> channels, float peakDecibels);
/// Drops the end that is too faint to hear and fades the rest out.
void TrimTail(Samples& samples);
/// Cuts to the length and lays whatever rang on beyond it over the start, so that the loop has no seam.
void WrapAround(Samples& samples, std::size_t length);

/// A 16-bit WAV file. The channels must be equally long.
std::string EncodeWave(std::span<const Samples> channels);

}  // namespace throng
