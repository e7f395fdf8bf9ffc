#pragma once

#include "bake/sound/Filter.h"
#include "bake/sound/Oscillator.h"

#include <optional>

namespace throng {

/// How one note sounds. Times are in seconds.
struct Instrument {
    Wave Shape = Wave::Sine;
    float Attack = 0.002f;
    float Decay = 0.3f;
    /// The level that a held note decays to. At 0 a note rings out, however short it is written.
    float Sustain = 0;
    float Release = 0.15f;
    Curve Bend;  ///< Semitones over time.
    float VibratoSemitones = 0;
    float VibratoHertz = 6;
    float DetuneCents = 0;  ///< Doubles the note, this far above and below.
    Modulation Fm;
    std::optional<Filter> Tone;

    void Describe(Fields& fields);
    /// Starts and ends at silence.
    Samples Play(float hertz, float heldSeconds) const;

private:
    Samples PitchOverTime(float hertz, std::size_t length) const;
    void ApplyEnvelope(Samples& note, float heldSeconds) const;
};

}  // namespace throng
