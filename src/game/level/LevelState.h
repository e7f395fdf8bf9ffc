#pragma once

namespace throng {

/// The stages of a run. PreFinish lies between Match and the two results.
enum class LevelState { None, Menu, Match, FinishedWin, PreFinish, FinishedLose };

}  // namespace throng
