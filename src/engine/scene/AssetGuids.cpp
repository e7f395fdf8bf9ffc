/*
 * Derives each asset's identifier from its name alone and writes them all to a map, so a renamed
 * asset gets a new identifier.
 */
#include "engine/scene/AssetGuids.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/internal/AssetIndex.h"

#include <set>

namespace throng {

std::string AssetGuidOf(std::string_view name) {
    const std::uint64_t first = HashText(name);
    // The first hash feeds the second, so that the halves differ, and each is padded with zeros to
    // 16 digits.
    return fmt::format("{:016x}{:016x}", first, HashText(name, first));
}

void WriteGuidMap(std::span<const std::filesystem::path> roots, const std::filesystem::path& mapFile) {
    std::string lines;
    std::set<std::string> names;
    for (const std::filesystem::path& root : roots) {
        for (const std::filesystem::path& file : ListFiles(root)) {
            // A recipe and what is baked from it share a name, and so a line.
            if (file.has_extension() && names.insert(AssetNameOf(file)).second)
                lines += fmt::format("{}Resources/{}\n", AssetGuidOf(AssetNameOf(file)), file.generic_string());
        }
    }
    WriteFile(mapFile, lines);
}

}  // namespace throng
