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
    /// For a kind of file that the game can go on without: what loads, for a running game, in place of a file that
    /// cannot be read, or of one that is gone (`file` is null) where the target asks for this kind. Null for every
    /// other target, and for the kinds that the game needs.
    virtual std::unique_ptr<Asset> StandIn(const RefTarget& /*target*/, const std::filesystem::path* /*file*/) {
        return nullptr;
    }
};

}  // namespace throng
