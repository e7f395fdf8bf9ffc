#pragma once

#include "engine/scene/Component.h"
#include "framework/effects/models/SkinnedMeshRendererUtils.h"

namespace throng {

/// Puts one skinned mesh, as another renderer shows it, on the skeleton that data names.
class SkinnedMeshRendererFixer : public Component {
public:
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

    void Fix();
    void FixBounds();
    /// Rebinds the target's own bones, slot by slot, to their namesakes below the skeleton's root.
    void ReplaceRootBone();
    const BoneMap& AllBones();

private:
    Ref<SceneObject> _skeletonRoot;
    Ref<SkinnedMeshRenderer> _targetRenderer;  ///< When data names none, its object's own.
    Ref<SkinnedMeshRenderer> _originRenderer;
    std::vector<Ref<SceneObject>> _ignoredBones;

    BoneMap _allBones;
};

}  // namespace throng
