#pragma once

#include <optional>
#include <string>

namespace throng {

/// How much a stretch of track may hold, for a caller whose own machinery weighs a stretch at a time. The game itself
/// plays any number of pieces.
struct CrowdingLimit {
    float StretchMeters = 0;
    int MostPieces = 0;
    std::string Reason;  ///< What breaks beyond it.
};

/// What loading alone cannot see in the levels that the locations list: that no two entries of one list share a name,
/// that each is a level of the type that its entry gives, that its finish line can be reached on a road without a gap,
/// that its best way through fits the crowd's slots, and that no stretch of its track is crowded past the limit, if
/// one is given. Each fault is logged with the file and line to mend; returns whether
/// there were none. For a tool: it loads every level, and logs again any fault of loading one.
bool CheckLevels(const std::optional<CrowdingLimit>& limit = {});

}  // namespace throng
