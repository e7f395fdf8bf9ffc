#pragma once

#include "bake/sound/Samples.h"
#include "engine/base/Curve.h"

namespace throng {

class Fields;

/// A resonant filter whose frequency may sweep.
struct Filter {
    enum class Band { Low, Middle, High };

    Band Pass = Band::Low;
    Curve Hertz = Curve::Constant(2000);  ///< Over the seconds of a note.
    float Resonance = 0.7f;

    void Describe(Fields& fields);
    void Apply(Samples& note) const;
};

}  // namespace throng
