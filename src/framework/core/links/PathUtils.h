#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace throng {

namespace PathUtils {

/// Cuts at the last dot that is neither the first nor the last character. Empty if there is no such dot.
std::string RemovePathExtension(std::string_view path);
/// Deletes the folder with all that it holds, and the ".meta" file beside it.
void DeleteDirectory(const std::filesystem::path& folder);
/// Makes the folder if it is missing.
void CheckDirectory(const std::filesystem::path& folder);

}  // namespace PathUtils

}  // namespace throng
