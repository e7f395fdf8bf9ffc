#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace throng {

/// The 32-character identifier of the asset of that name.
std::string AssetGuidOf(std::string_view name);

/// Writes the identifier map of every file in the asset folders. A line is an identifier followed directly by
/// "Resources/" and the file's path in its folder. The game finds the map with `Assets().FindFile("guids")`.
void WriteGuidMap(std::span<const std::filesystem::path> roots, const std::filesystem::path& mapFile);

}  // namespace throng
