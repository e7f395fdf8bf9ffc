#pragma once

#include "engine/data/TypeRegistry.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>

namespace throng {

inline constexpr std::string_view AssetExtension = ".asset";
inline constexpr std::string_view TemplateExtension = ".prefab";
inline constexpr std::string_view SceneExtension = ".scene";

using EntryFilter = std::function<bool(const std::filesystem::path&)>;

/// The paths of all regular files below a folder, or of the entries that pass the filter, relative to it and sorted.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& root, const EntryFilter& isKept = {});
/// "Materials/Blue.asset" gives "Materials/Blue".
std::string AssetNameOf(std::filesystem::path relativePath);
/// "Materials/Blue" gives "Blue", and "Models/Figure#Body" gives "Body".
std::string ShortNameOf(std::string_view name);

/// Which file stands behind each asset name.
class AssetIndex {
public:
    AssetIndex(std::vector<std::filesystem::path> roots, const TypeRegistry& types);

    /// A "#piece" at the end of the name is ignored.
    const std::filesystem::path* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    std::span<const std::filesystem::path> Roots() const { return _roots; }

private:
    std::vector<std::filesystem::path> _roots;
    std::map<std::string, std::filesystem::path, std::less<>> _files;
};

}  // namespace throng
