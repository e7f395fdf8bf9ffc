#pragma once

namespace throng {

/// The part of a frame in which a callback runs.
enum class EngineUpdateType { Default, Late, Fixed };

/// The clock that a delay or a timer follows.
enum class TimeUpdateType { None, Default, Fixed, Unscaled };

}  // namespace throng
