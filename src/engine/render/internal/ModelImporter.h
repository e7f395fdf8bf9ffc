#pragma once

#include "engine/scene/AssetImporter.h"

namespace throng {

/// Makes a template of a .glb file, with its meshes, materials and pictures as pieces (docs/models.md).
class ModelImporter final : public AssetImporter {
public:
    ImportedFile Import(const std::filesystem::path& file, const std::string& name) override;
};

}  // namespace throng
