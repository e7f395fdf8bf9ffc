#pragma once

namespace throng {

/// A Tank smashes props and cannot be cut.
enum class ChartacterCollisionState { Default = 1, Tank = 2 };

}  // namespace throng
