#pragma once

namespace throng {

/// What loading alone cannot see in the levels that the locations list: that each is a level, that its finish line
/// can be reached, and that no stretch of its track is crowded past what play can take. Each fault is logged with the
/// file and line to mend; returns whether there were none. For a tool: it loads every level, and logs again any
/// fault of loading one.
bool CheckLevels();

}  // namespace throng
