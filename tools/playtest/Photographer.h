#pragma once

#include "engine/desktop/Window.h"
#include "engine/render/FrameRenderer.h"

#include <filesystem>

namespace throng {

/// Draws the current engine's screen into files, with no display.
class Photographer {
public:
    void Shoot(const std::filesystem::path& file);

private:
    Window _window{{.IsOffscreen = true}};
    FrameRenderer _renderer;
};

}  // namespace throng
