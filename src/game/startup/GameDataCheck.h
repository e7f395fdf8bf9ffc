#pragma once

#include "game/level/LevelCheck.h"

namespace throng {

/// Everything that can be known of the game's data before it is played: that every file loads, and then the rules
/// that lie across files (the levels, the skins' ids, the screens' templates). Each fault is logged with the file and
/// line to mend; returns whether there were none.
bool CheckGameData(const std::optional<CrowdingLimit>& limit = {});

}  // namespace throng
