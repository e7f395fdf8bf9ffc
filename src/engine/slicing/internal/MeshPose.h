#pragma once

#include "engine/render/Mesh.h"

namespace throng {

class MeshRenderer;
class SceneObject;

/// How a renderer's mesh stands in the world at one moment. A plain mesh counts as having one bone, its object.
struct MeshPose {
    static MeshPose Of(const MeshRenderer& renderer);

    /// From the mesh to the world, blended over the vertex's bones.
    Matrix4 MatrixOf(const MeshVertex& vertex) const;
    Vector3 PositionOf(const MeshVertex& vertex) const;
    /// How far each vertex stands above the plane.
    std::vector<float> HeightsOf(const MeshData& mesh, const Plane& plane) const;
    std::size_t BoneOf(const MeshVertex& vertex, int slot) const;
    std::size_t MainBoneOf(const MeshVertex& vertex) const;

    std::vector<Matrix4> Skin;
    std::vector<Ref<SceneObject>> Bones;  ///< As many as Skin, none of them null.
};

}  // namespace throng
