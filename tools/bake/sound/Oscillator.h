#pragma once

#include "bake/sound/Samples.h"

namespace throng {

class Fields;

/// From Marimba on they are struck or plucked things, whose overtones die sooner than their note.
enum class Wave { Sine, Triangle, Saw, Square, Noise, Marimba, Bell, Wood, Metal, Pluck };

/// Frequency modulation, which makes a note start bright and turn pure. Saw, Square and Noise ignore it.
struct Modulation {
    float Ratio = 1;  ///< Of the modulator's frequency to the note's.
    float Depth = 0;  ///< Radians.
    float Decay = 0.5f;

    void Describe(Fields& fields);
};

/// The raw sound of a note, free of aliasing, with one sample for each frequency given.
Samples Oscillate(Wave wave, std::span<const float> hertz, const Modulation& modulation);

}  // namespace throng
