#include "engine/slicing/internal/MeshPose.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace throng {

MeshPose MeshPose::Of(const MeshRenderer& renderer) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (!skinned || !renderer.GetMesh()->IsSkinned())
        return {{renderer.Object().LocalToWorld()}, {renderer.Object()}};

    MeshPose pose{.Bones = skinned->Bones()};
    skinned->ComputeSkin(pose.Skin);
    const auto first = std::ranges::find_if(pose.Bones, [](const Ref<SceneObject>& bone) { return bool(bone); });
    const Ref<SceneObject> standIn = first != pose.Bones.end() ? *first : Ref(renderer.Object());
    pose.Bones.resize(pose.Skin.size());
    std::ranges::replace(pose.Bones, Ref<SceneObject>(), standIn);
    return pose;
}

Matrix4 MeshPose::MatrixOf(const MeshVertex& vertex) const {
    Matrix4 matrix(0);
    for (int slot = 0; slot < 4; ++slot) {
        if (vertex.Weights[slot] > 0)
            matrix += Skin[BoneOf(vertex, slot)] * vertex.Weights[slot];
    }
    return matrix;
}

Vector3 MeshPose::PositionOf(const MeshVertex& vertex) const {
    Vector4 position(0);
    for (int slot = 0; slot < 4; ++slot) {
        if (vertex.Weights[slot] > 0)
            position += Skin[BoneOf(vertex, slot)] * Vector4(vertex.Position, 1) * vertex.Weights[slot];
    }
    return position;
}

std::vector<float> MeshPose::HeightsOf(const MeshData& mesh, const Plane& plane) const {
    // Taking the plane into each bone's space is much less work than taking each vertex into the world.
    std::vector<Vector4> planes;
    for (const Matrix4& bone : Skin)
        planes.push_back(Vector4(plane.Normal, plane.Offset) * bone);

    std::vector<float> heights;
    heights.reserve(mesh.Vertices.size());
    for (const MeshVertex& vertex : mesh.Vertices) {
        Vector4 blended(0);
        for (int slot = 0; slot < 4; ++slot)
            blended += planes[BoneOf(vertex, slot)] * vertex.Weights[slot];
        heights.push_back(glm::dot(blended, Vector4(vertex.Position, 1)));
    }
    return heights;
}

std::size_t MeshPose::BoneOf(const MeshVertex& vertex, int slot) const {
    return vertex.Bones[slot] < Skin.size() ? vertex.Bones[slot] : 0;
}

std::size_t MeshPose::MainBoneOf(const MeshVertex& vertex) const {
    int main = 0;
    for (int slot = 1; slot < 4; ++slot) {
        if (vertex.Weights[slot] > vertex.Weights[main])
            main = slot;
    }
    return BoneOf(vertex, main);
}

}  // namespace throng
