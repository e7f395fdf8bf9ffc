#pragma once

#include "engine/scene/Asset.h"

#include <filesystem>
#include <optional>

namespace throng {

/// What a file that is not YAML holds.
struct ImportedFile {
    /// What the file's name loads; leave it null when the file is a template.
    std::unique_ptr<Asset> Main;
    /// Makes the file a template: its root object, in the form of a .prefab file.
    std::optional<DataNode> Objects;
    /// Loaded as "<file's name>#<key>".
    std::map<std::string, std::unique_ptr<Asset>> Pieces;
};

/// Reads one kind of file: pictures, models, sounds. Added to the TypeRegistry by extension.
class AssetImporter {
public:
    virtual ~AssetImporter() = default;

    /// `name` is the asset's name. Throws for a damaged file; the error is logged with the file's name.
    virtual ImportedFile Import(const std::filesystem::path& file, const std::string& name) = 0;
};

}  // namespace throng
