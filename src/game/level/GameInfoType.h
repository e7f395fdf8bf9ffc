#pragma once

#include "engine/base/Enum.h"

namespace throng {

/// The things that the game screen can cheer during a run.
enum class GameInfoType { None, Recruit };

}  // namespace throng
