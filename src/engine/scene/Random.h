#pragma once

#include "engine/base/RandomSource.h"

namespace throng {

/// The game's random numbers, seeded by the engine: `Random().Range(0, 10)`. What only decorates, and so may be left
/// out when nothing is drawn, keeps a RandomSource of its own.
RandomSource& Random();

}  // namespace throng
