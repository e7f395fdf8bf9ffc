#pragma once

#include "bake/sound/Instrument.h"
#include "bake/sound/Score.h"

namespace throng {

/// An instrument and what it plays: a layer of a sound, or a track of the music.
struct Part {
    Instrument Sound;
    DataNode Notes = "x";
    float Volume = 1;
    /// How late every second step comes, as a share of a step.
    float Swing = 0;
    /// Moves each note by chance, up to this share of a step later, and softens it by up to the same share.
    float Scatter = 0;

    void Describe(Fields& fields);
    /// Repeats the score as often as it fits into `stepCount` steps.
    Samples Perform(const Score& score, int stepCount, double stepSeconds) const;
};

}  // namespace throng
