#pragma once

#include <filesystem>

namespace throng {

std::filesystem::path ShippedAssetsFolder();
std::filesystem::path BakedAssetsFolder();
/// An asset folder that holds only the baked default font.
std::filesystem::path DefaultFontFolder();

}  // namespace throng
