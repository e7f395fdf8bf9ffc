#pragma once

#include <filesystem>

namespace throng {

std::filesystem::path ShippedAssetsFolder();
std::filesystem::path BakedAssetsFolder();

}  // namespace throng
