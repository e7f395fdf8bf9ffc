/*
 * Moves a mesh from the origin renderer to the target renderer and binds it to the skeleton under
 * _skeletonRoot, looking bones up by name. Fix does the whole transfer through
 * SkinnedMeshRendererUtils; FixBounds repeats only its bounds step. ReplaceRootBone leaves the
 * mesh alone and needs no origin.
 */
#include "framework/effects/models/SkinnedMeshRendererFixer.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/core/scene/MonoBehaviourUtils.h"

namespace throng {

void SkinnedMeshRendererFixer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("skeletonRoot", _skeletonRoot);
    fields("targetRenderer", _targetRenderer);
    fields("originRenderer", _originRenderer);
    fields("ignoredBones", _ignoredBones);
}

void SkinnedMeshRendererFixer::AfterFieldsSet() {
    if (!_targetRenderer)
        _targetRenderer = GetComponent<SkinnedMeshRenderer>();
}

void SkinnedMeshRendererFixer::Fix() {
    // The bones come in the origin's order, which suits only its mesh.
    _targetRenderer->SetMesh(_originRenderer->GetMesh());
    // This copies the origin's bounds as well, so no FixBounds call is needed afterwards.
    SkinnedMeshRendererUtils::ReplaceBones(*_targetRenderer, *_originRenderer, AllBones());
    _targetRenderer->SetRootBone(_skeletonRoot);
}

void SkinnedMeshRendererFixer::FixBounds() {
    SkinnedMeshRendererUtils::ReplaceBounds(*_targetRenderer, *_originRenderer);
}

// Unlike AllBones, this lets the last of several namesakes win and pays no heed to _ignoredBones.
// A bone with no namesake leaves a null in its slot, so the other bones keep the indices the mesh
// refers to.
void SkinnedMeshRendererFixer::ReplaceRootBone() {
    BoneMap lastByName;
    for (const Ref<SceneObject>& bone : MonoBehaviourUtils::ActiveHierarchy(*_skeletonRoot))
        lastByName[bone->Name()] = bone;
    std::vector<Ref<SceneObject>> bones = _targetRenderer->Bones();
    for (Ref<SceneObject>& bone : bones)
        bone = bone ? lastByName[bone->Name()] : nullptr;
    _targetRenderer->SetBones(std::move(bones));
}

// Built on first use and then kept, so bones added, renamed or ignored later do not show up in it.
const BoneMap& SkinnedMeshRendererFixer::AllBones() {
    if (_allBones.empty())
        _allBones = SkinnedMeshRendererUtils::GetBones(*_skeletonRoot, _ignoredBones);
    return _allBones;
}

}  // namespace throng
