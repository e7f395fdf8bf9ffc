#pragma once

#include "engine/data/Fields.h"

namespace throng {

/// What a lost level remembers for its next attempt.
struct LastLevelInfo {
    bool IsKeyCollected = false;

    static constexpr LastLevelInfo Default() { return {}; }

    void Describe(Fields& fields) { fields("isKeyCollected", IsKeyCollected); }
};

}  // namespace throng
