#pragma once

#include "engine/data/Fields.h"

namespace throng {

/// How a crowd gathers speed and turns.
struct MoveSettings {
    float MovingAcceleration = 0;
    float StopAcceleration = 0;
    float XForwardBounds = 0;  ///< The largest sideways part of the direction that members face.

    void Describe(Fields& fields) {
        fields("movingAcceleration", MovingAcceleration);
        fields("stopAcceleration", StopAcceleration);
        fields("xForwardBounds", XForwardBounds);
    }
};

}  // namespace throng
