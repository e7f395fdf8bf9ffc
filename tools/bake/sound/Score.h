#pragma once

#include "engine/data/DataNode.h"

#include <vector>

namespace throng {

struct Note {
    int Step = 0;
    int Length = 1;  ///< In steps.
    float Hertz = 0;
    float Loudness = 1;
};

/// Notes on a grid of equal steps.
struct Score {
    std::vector<Note> Notes;
    int StepCount = 0;
};

/// Reads words that each take one step: a note (`F#4`), a chord (`C4+E4`), a frequency (`120`), `x` for a sound with
/// no pitch, `.` for a rest and `-` to hold. A closing `_` softens a word, `*3` repeats it, and `|` takes no time but
/// must come at equal distances. Throws DataError.
Score ParseScore(const DataNode& text);

}  // namespace throng
