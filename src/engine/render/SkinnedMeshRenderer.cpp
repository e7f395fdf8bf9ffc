/*
 * Poses a mesh by its bones. Submit has ComputeSkin combine the bones' present poses with the
 * mesh's bind poses, and hands the matrices to the draw list. The bounds take a cheaper way: a box
 * in the root bone's space moves with that bone alone, whatever the other bones do.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

/// Spares every figure a list of its own.
struct SkinScratch {
    // Each Submit fills this again, so its contents hold only until the next figure.
    std::vector<Matrix4> Matrices;
};

}  // namespace

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("bones", _bones);
    fields("rootBone", _rootBone);
    fields("localBounds", _localBounds);
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    const Mesh* mesh = GetMesh().Get();
    // Bounds that were set win even with no mesh.
    if (_localBounds || !mesh)
        return _localBounds.value_or(Bounds());
    // A root bone that is not in the list gives the list's size, which fails the range test below;
    // the mesh's bounds then serve unchanged.
    const std::size_t root = std::ranges::find(_bones, _rootBone) - _bones.begin();
    const std::vector<Matrix4>& bindPoses = mesh->Skin().BindPoses;
    const bool isRootBound = _rootBone && root < std::min(_bones.size(), bindPoses.size());
    const Bounds atRest = isRootBound ? mesh->LocalBounds().Transformed(bindPoses[root]) : mesh->LocalBounds();
    // The distance to the farthest corner the box could have. From (-1, 0, 0) to (2, 3, 6) it is
    // the length of (2, 3, 6), which is 7, so the cube runs from -7 to 7 and holds the box however
    // it turns about the origin.
    const float reach = glm::length(glm::max(glm::abs(atRest.Min), glm::abs(atRest.Max)));
    return {Vector3(-reach), Vector3(reach)};
}

void SkinnedMeshRenderer::ComputeSkin(std::vector<Matrix4>& skin) const {
    skin.clear();
    if (!GetMesh())
        return;
    const std::vector<Matrix4>& bindPoses = GetMesh()->Skin().BindPoses;
    const auto isBound = [&](std::size_t bone) { return bone < _bones.size() && _bones[bone]; };
    // Read from the right: the bind pose takes a mesh point into the bone's space, and the bone's
    // pose takes it on to the world.
    const auto matrixOf = [&](std::size_t bone) { return _bones[bone]->LocalToWorld() * bindPoses[bone]; };

    std::size_t first = 0;
    while (first < bindPoses.size() && !isBound(first))
        ++first;
    const Matrix4 fallback = first < bindPoses.size() ? matrixOf(first) : Object().LocalToWorld();
    for (std::size_t bone = 0; bone < bindPoses.size(); ++bone)
        skin.push_back(isBound(bone) ? matrixOf(bone) : fallback);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed((_rootBone ? *_rootBone : Object()).LocalToWorld());
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!GetMesh())
        return;
    std::vector<Matrix4>& skin = EngineState<SkinScratch>().Matrices;
    ComputeSkin(skin);
    // A mesh without bind poses gives an empty skin and is placed by the object instead.
    list.AddMesh(*GetMesh(), SharedMaterials(), skin.empty() ? Object().LocalToWorld() : skin.front(), skin);
}

}  // namespace throng
