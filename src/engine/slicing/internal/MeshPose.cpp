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
