#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace throng {

/// The map from asset identifiers to paths, which the build writes. It is read once, on first use.
namespace GuidMapper {

inline constexpr std::size_t GuidLength = 32;

std::filesystem::path GuidsPath();
/// Empty for an unknown identifier.
std::string GuidToAssetPath(std::string_view guid);
/// Reads the map now, unless it has been read.
void Parse();

}  // namespace GuidMapper

}  // namespace throng
