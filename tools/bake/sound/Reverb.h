#pragma once

#include "bake/sound/Samples.h"

#include <array>

namespace throng {

class Fields;

/// A small soft room.
struct Reverb {
    float Amount = 0;
    float Seconds = 0.7f;  ///< For the echoes to die away.

    void Describe(Fields& fields);
    /// The echoes alone, left and right.
    std::array<Samples, 2> Echo(const Samples& dry) const;
};

}  // namespace throng
