/*
 * Random two-way choices from the engine's generator, as a bool or as a sign.
 */
#pragma once

#include "engine/scene/Random.h"

namespace throng {

namespace RandomUtils {

inline bool RandomBool() {
    return Random().Range(0, 2) == 0;
}

inline float RandomSign() {
    return RandomBool() ? 1.0f : -1.0f;
}

}  // namespace RandomUtils

}  // namespace throng
