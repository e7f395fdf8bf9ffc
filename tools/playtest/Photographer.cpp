/*
 * Draws the screen at its pixel size and saves it as a PNG, creating the folder if needed; the
 * printed statistics are read after the drawing.
 */
#include "playtest/Photographer.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

#include <fmt/format.h>

namespace throng {

void Photographer::Shoot(const std::filesystem::path& file) {
    _renderer.Draw(CurrentDevice().Screen().PixelSize);
    std::filesystem::create_directories(file.parent_path());
    _renderer.ReadPixels().SavePng(file);
    const FrameStatistics& frame = _renderer.Statistics();
    fmt::print("{}: {} draw calls, {} triangles\n", file.string(), frame.DrawCalls, frame.Triangles);
}

}  // namespace throng
