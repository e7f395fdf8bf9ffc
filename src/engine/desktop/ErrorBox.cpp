#include "engine/desktop/ErrorBox.h"

#include <SDL.h>

#include <string_view>

namespace throng {

void ShowErrorBox(const std::string& title, const std::string& message) {
    // The game's own window is gone by now, and its display may be too; the box needs nothing of either.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy")
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace throng
