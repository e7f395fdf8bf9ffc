#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace throng {

// Each of these throws std::runtime_error when it fails.

Bitmap DecodePng(std::string_view bytes);
/// The result keeps the picture's proportions, so one side may be a pixel short of `size`.
Bitmap RasterizeSvg(std::string_view svg, Vector2Int size);
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace throng
