#pragma once

#include "bake/model/ModelRecipe.h"
#include "bake/model/Surface.h"

#include <string_view>

namespace throng::model {

/// The bones among a model's nodes, parents first.
class Rig {
public:
    struct Joint {
        std::string Name;
        Matrix4 Rest;          ///< From the bone's space to the model's.
        Matrix4 SimplifySkin;  ///< From the rest pose to the pose in which blends are simplified.
    };

    explicit Rig(std::span<const Node> nodes);

    std::span<const Joint> Joints() const { return _joints; }
    /// The index of the bone that a recipe names.
    int Find(const DataNode& name) const;
    /// The same bone on the other side: RightArm for LeftArm, and Head for Head.
    int Opposite(int joint) const;
    Vector3 PositionWhileSimplifying(const Vertex& vertex) const;

private:
    void AddJoints(std::span<const Node> nodes, const Matrix4& parentRest, const Matrix4& parentPosed);
    std::optional<int> IndexOf(std::string_view name) const;

    std::vector<Joint> _joints;
};

}  // namespace throng::model
