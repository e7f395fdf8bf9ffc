/*
 * Renders one note: a pitch for each sample goes into the oscillator, the result passes through
 * the optional filter, and the envelope shapes it last. Because the envelope comes after the
 * filter, it also fades whatever the filter leaves ringing.
 */
#include "bake/sound/Instrument.h"

#include "engine/data/Fields.h"

#include <algorithm>
#include <cmath>

namespace throng {

namespace {

constexpr std::size_t SamplesPerPitchChange = 8;
constexpr float ShortestSeconds = 0.0005f;
constexpr float LongestSeconds = 20;
// Stays below half the sample rate, so that a wave moves on by less than half a cycle per sample.
constexpr float HighestHertz = 0.45f * SampleRate;

}  // namespace

void Instrument::Describe(Fields& fields) {
    fields("wave", Shape);
    fields("attack", Attack);
    fields("decay", Decay);
    fields("sustain", Sustain);
    fields("release", Release);
    fields("bend", Bend);
    fields("vibrato", VibratoSemitones);
    fields("vibratoHertz", VibratoHertz);
    fields("detune", DetuneCents);
    fields("fm", Fm);
    fields("filter", Tone);
    fields.Require(std::min({Attack, Decay, Release}) >= ShortestSeconds &&
                       std::max({Attack, Decay, Release}) <= LongestSeconds,
                   "attack, decay and release must be from 0.0005 to 20 seconds");
    fields.Require(Sustain >= 0 && Sustain <= 1, "sustain must be from 0 to 1");
}

Samples Instrument::Play(float hertz, float heldSeconds) const {
    // A sustained note lasts as long as it is held plus its release. Without sustain the held time
    // has no influence, and the note lasts for its attack and decay.
    const std::size_t length = ToSampleCount(Sustain > 0 ? heldSeconds + Release : Attack + Decay);
    // There are 1200 cents in an octave, so 12 cents give a factor of about 1.007. One voice is
    // multiplied by it and the other divided.
    const float spread = std::exp2(DetuneCents / 1200);
    Samples note = Oscillate(Shape, PitchOverTime(hertz * spread, length), Fm);
    if (DetuneCents != 0)
        MixInto(note, Oscillate(Shape, PitchOverTime(hertz / spread, length), Fm), 0, 1);
    if (Tone)
        Tone->Apply(note);
    ApplyEnvelope(note, heldSeconds);
    return note;
}

Samples Instrument::PitchOverTime(float hertz, std::size_t length) const {
    Samples pitches(length);
    float current = hertz;
    for (std::size_t i = 0; i < length; ++i) {
        if (i % SamplesPerPitchChange == 0) {
            const float time = static_cast<float>(i) / SampleRate;
            const float semitones = Bend.Evaluate(time) + VibratoSemitones * std::sin(2 * Pi * VibratoHertz * time);
            // Twelve semitones double the pitch. The value is held until the next change.
            current = std::min(hertz * std::exp2(semitones / 12), HighestHertz);
        }
        pitches[i] = current;
    }
    return pitches;
}

void Instrument::ApplyEnvelope(Samples& note, float heldSeconds) const {
    const std::size_t attackEnd = ToSampleCount(Attack);
    // Without sustain the release starts past the end, so the decay alone ends the note.
    const std::size_t releaseStart = Sustain > 0 ? ToSampleCount(heldSeconds) : note.size();
    const float decayFall = FallPerSample(Decay);
    const float releaseFall = FallPerSample(Release);
    // The level is Sustain + decaying. At a sustain of 0.6 it starts from 0.6 + 0.4 = 1, and only
    // the 0.4 fades.
    float decaying = 1 - Sustain;
    float releasing = 1;
    for (std::size_t i = 0; i < note.size(); ++i) {
        // The decay waits until the attack is over. It stops once the remainder is too small to
        // change the sum.
        if (i < attackEnd)
            note[i] *= glm::smoothstep(0.0f, 1.0f, static_cast<float>(i) / attackEnd);
        else if (Sustain + decaying > Sustain)
            decaying *= decayFall;
        // A separate factor, so a note let go during its attack or decay fades from the level it
        // has reached.
        if (i >= releaseStart)
            releasing *= releaseFall;
        note[i] *= (Sustain + decaying) * releasing;
    }
}

}  // namespace throng
