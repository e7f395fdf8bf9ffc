/*
 * Offers small path and folder helpers on top of the standard filesystem library.
 */
#include "framework/core/links/PathUtils.h"

namespace throng {

std::string PathUtils::RemovePathExtension(std::string_view path) {
    // "a.b.c" is searched backwards from index 3 and gives "a.b". Below two characters, size() - 2
    // would wrap around.
    const std::size_t dot = path.size() < 2 ? std::string_view::npos : path.rfind('.', path.size() - 2);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(0, dot));
}

void PathUtils::DeleteDirectory(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    // += adds no separator: "Art" gives "Art.meta", not "Art/.meta".
    std::filesystem::remove(std::filesystem::path(folder) += ".meta");
}

void PathUtils::CheckDirectory(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
}

}  // namespace throng
