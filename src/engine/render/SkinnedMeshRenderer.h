#pragma once

#include "engine/render/MeshRenderer.h"

namespace throng {

/// Shows a mesh whose vertices follow bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    void Describe(Fields& fields) override;

    /// By the mesh's bone numbers. Where the list is too short or a bone is gone, the vertices follow the first bone
    /// that there is, or else this object.
    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<SceneObject>> bones) { _bones = std::move(bones); }
    /// What the bounds move with; null for this object.
    Ref<SceneObject> RootBone() const { return _rootBone; }
    void SetRootBone(Ref<SceneObject> bone) { _rootBone = bone; }
    /// In the root bone's space. Unless they are set, a cube that holds the mesh however it is turned.
    Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }

    /// Fills in, for each of the mesh's bones, what takes a point of the mesh to the world in the present pose.
    void ComputeSkin(std::vector<Matrix4>& skin) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    std::vector<Ref<SceneObject>> _bones;
    Ref<SceneObject> _rootBone;
    std::optional<Bounds> _localBounds;
};

}  // namespace throng
