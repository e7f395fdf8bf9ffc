/*
 * Filters a note in place, one sample at a time, with two integrator states that carry over from
 * sample to sample. The cutoff follows its curve but is only looked up every few samples, which
 * saves a tangent per sample.
 */
#include "bake/sound/Filter.h"

#include "engine/data/Fields.h"

#include <cmath>

namespace throng {

namespace {

constexpr std::size_t SamplesPerRetuning = 16;
constexpr float MinHertz = 20;
// The tangent grows without limit towards half the sample rate, so the cutoff stops short of it.
constexpr float MaxHertz = 0.45f * SampleRate;

}  // namespace

void Filter::Describe(Fields& fields) {
    fields("pass", Pass);
    fields("hertz", Hertz);
    fields("resonance", Resonance);
    // Apply divides by it.
    fields.Require(Resonance > 0, "resonance must be above 0");
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
void Filter::Apply(Samples& note) const {
    const float damping = 1 / Resonance;
    float gain = 0;
    float middleState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        // True for the first sample, so the initial gain of 0 is not used.
        if (i % SamplesPerRetuning == 0) {
            const float hertz = Clamp(Hertz.Evaluate(static_cast<float>(i) / SampleRate), MinHertz, MaxHertz);
            gain = std::tan(Pi * hertz / SampleRate);
        }
        const float high = (note[i] - (damping + gain) * middleState - lowState) / (1 + gain * (damping + gain));
        const float middle = gain * high + middleState;
        const float low = gain * middle + lowState;
        middleState = middle + gain * high;
        lowState = low + gain * middle;
        // The damping factor keeps the middle band's peak at the same level for any resonance.
        note[i] = Pass == Band::Low ? low : (Pass == Band::High ? high : middle * damping);
    }
}

}  // namespace throng
