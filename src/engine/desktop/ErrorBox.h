#pragma once

#include <string>

namespace throng {

/// Shows the player why the program cannot go on, in a box of the desktop's, if it would have a display. The box lives
/// in a process of its own, so that the program ends at once and its status is known; the box goes when the player
/// closes it, when the display goes, or after five minutes.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace throng
