/*
 * Generates the raw wave of a note from a list with one pitch per sample. Noise comes from random
 * numbers, saw and square from a phase with smoothed jumps, and all other waves from a sum of
 * sines. The phase is counted in cycles from 0 to 1 and advanced sample by sample, which lets the
 * pitch change without a click.
 */
#include "bake/sound/Oscillator.h"

#include "engine/base/RandomSource.h"
#include "engine/data/Fields.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace throng {

namespace {

constexpr float HighestPartialHertz = 16000;
constexpr float InaudibleLevel = 0.0002f;
// For a partial that fades only with the note's envelope.
constexpr float Endless = INFINITY;

struct Partial {
    float Ratio;
    float Level;
    float Decay;  ///< Seconds, on top of the note's own envelope.
};

std::vector<Partial> PartialsOf(Wave wave) {
    switch (wave) {
    case Wave::Triangle:
        // The start of the Fourier series of a triangle: odd harmonics with alternating signs, at
        // 1 / n² of the level.
        return {{1, 1, Endless}, {3, -1 / 9.0f, Endless}, {5, 1 / 25.0f, Endless}, {7, -1 / 49.0f, Endless}};
    case Wave::Marimba: return {{1, 1, Endless}, {2, 0.06f, 0.5f}, {4, 0.32f, 0.22f}, {9.9f, 0.07f, 0.05f}};
    case Wave::Bell:
        return {{1, 1, Endless}, {2, 0.28f, 1.6f}, {3.01f, 0.12f, 0.7f}, {4.17f, 0.07f, 0.35f}, {5.43f, 0.04f, 0.15f}};
    case Wave::Wood: return {{1, 1, Endless}, {1.62f, 0.4f, 0.09f}, {2.57f, 0.35f, 0.05f}, {4.3f, 0.15f, 0.03f}};
    case Wave::Metal:
        // The partial at 1.004 beats against the first: at 500 Hz it sounds at 502, which swells
        // twice a second.
        return {{1, 1, Endless},      {1.004f, 0.4f, Endless}, {1.5f, 0.3f, 3},
                {2.76f, 0.45f, 1.8f}, {4.07f, 0.22f, 0.9f},    {5.4f, 0.14f, 0.4f}};
    case Wave::Pluck:
        return {{1, 1, Endless},   {2, 0.5f, 1.2f},  {3, 0.3f, 0.6f},
                {4, 0.16f, 0.35f}, {5, 0.09f, 0.2f}, {6, 0.05f, 0.12f}};
    default: return {{1, 1, Endless}};
    }
}

float Turn(float phase, float hertz) {
    phase += hertz / SampleRate;
    // Dropping the whole cycles keeps the phase small, so that float precision doesn't get worse
    // over a long note.
    return phase - static_cast<int>(phase);
}

Samples PhaseOffsets(std::span<const float> hertz, const Modulation& modulation) {
    Samples offsets(hertz.size());
    const float fall = FallPerSample(modulation.Decay);
    float depth = modulation.Depth;
    float phase = 0;
    // Stops when the modulation has faded; the remaining offsets stay 0.
    for (std::size_t i = 0; i < hertz.size() && depth > InaudibleLevel; ++i, depth *= fall) {
        offsets[i] = depth * std::sin(2 * Pi * phase);
        phase = Turn(phase, hertz[i] * modulation.Ratio);
    }
    return offsets;
}

void AddPartial(Samples& note, const Partial& partial, std::span<const float> hertz, const Samples& offsets) {
    const float fall = FallPerSample(partial.Decay);
    float level = partial.Level;
    float phase = 0;
    // Levels can be negative, as in the triangle, so the size is compared.
    for (std::size_t i = 0; i < note.size() && std::abs(level) > InaudibleLevel; ++i, level *= fall) {
        note[i] += level * std::sin(2 * Pi * phase + offsets[i]);
        phase = Turn(phase, hertz[i] * partial.Ratio);
    }
}

Samples SumOfPartials(Wave wave, std::span<const float> hertz, const Modulation& modulation) {
    Samples note(hertz.size());
    // Computed once and shared: each partial is shifted by the same angle at a given sample.
    const Samples offsets = PhaseOffsets(hertz, modulation);
    // The highest pitch decides for the whole note, so a partial doesn't drop out halfway through
    // a bend. The list of pitches must not be empty.
    const float highest = std::ranges::max(hertz);
    for (const Partial& partial : PartialsOf(wave)) {
        if (highest * partial.Ratio < HighestPartialHertz)
            AddPartial(note, partial, hertz, offsets);
    }
    return note;
}

/// The jump is rounded off over the sample on either side of it, where it would otherwise alias.
float SawAt(float phase, float step) {
    const float raw = 2 * phase - 1;
    const auto squared = [](float value) { return value * value; };
    // The correction brings both sides of the jump to 0. With a step of 0.1, a phase of 0.05 gives
    // -0.9 + 0.25 = -0.65. The step must stay below 0.5, or the two zones would overlap.
    if (phase < step)
        return raw + squared(1 - phase / step);
    if (phase > 1 - step)
        return raw - squared(1 - (1 - phase) / step);
    return raw;
}

Samples SawOrSquare(Wave wave, std::span<const float> hertz) {
    Samples note(hertz.size());
    float phase = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float step = hertz[i] / SampleRate;
        note[i] = SawAt(phase, step);
        // Subtracting a saw half a cycle away leaves a square: at a phase of 0.25 it is -0.5 - 0.5
        // = -1, and at 0.75 it is 0.5 + 0.5 = 1.
        if (wave == Wave::Square)
            note[i] -= SawAt(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
        phase = Turn(phase, hertz[i]);
    }
    return note;
}

/// Noise has no pitch, so the note only picks which noise it is.
Samples Noise(std::span<const float> hertz) {
    // The bits of the first pitch are the seed, so a note of the same pitch starts from the same
    // seed. There must be at least one pitch.
    RandomSource random(std::bit_cast<std::uint32_t>(hertz.front()));
    Samples note(hertz.size());
    for (float& sample : note)
        sample = random.Range(-1.0f, 1.0f);
    return note;
}

}  // namespace

void Modulation::Describe(Fields& fields) {
    fields("ratio", Ratio);
    fields("depth", Depth);
    fields("decay", Decay);
    fields.Require(Ratio > 0 && Decay > 0, "ratio and decay must be above 0");
}

// Modulation only affects the waves made of partials; noise, saw and square ignore it.
Samples Oscillate(Wave wave, std::span<const float> hertz, const Modulation& modulation) {
    if (wave == Wave::Noise)
        return Noise(hertz);
    if (wave == Wave::Saw || wave == Wave::Square)
        return SawOrSquare(wave, hertz);
    return SumOfPartials(wave, hertz, modulation);
}

}  // namespace throng
