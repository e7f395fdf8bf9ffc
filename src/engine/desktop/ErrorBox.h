#pragma once

#include <string>

namespace throng {

/// Tells the player, in a box of the desktop's own, why the game has ended, and waits for it to be closed. Where no
/// display can be reached, or the game runs offscreen, there is nobody to tell, and it returns at once.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace throng
