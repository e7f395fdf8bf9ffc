#pragma once

namespace throng {

/// That no two skins share a skinId: the id is what a save keeps, so buying one would own both. Each fault is logged
/// with both files; returns whether there were none.
bool CheckSkinIds();

}  // namespace throng
