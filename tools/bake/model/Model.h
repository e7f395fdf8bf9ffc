#pragma once

#include "bake/model/ModelRecipe.h"
#include "bake/model/Surface.h"

namespace throng::model {

/// One surface for each detail level, the finest first.
using DetailLevels = std::vector<Surface>;

struct ModelMesh {
    std::string Name;
    DetailLevels Levels;

    bool IsSkinned() const { return Levels.front().Vertices.front().Weights.x > 0; }
};

/// What a recipe describes, in engine space.
struct Model {
    std::vector<ModelMesh> Meshes;
    std::vector<Node> Nodes;

    /// The mesh that a recipe names. Throws DataError.
    const ModelMesh& FindMesh(const DataNode& name) const;
};

/// Throws DataError for a bad recipe.
Model BuildModel(const DataNode& recipe);

}  // namespace throng::model
