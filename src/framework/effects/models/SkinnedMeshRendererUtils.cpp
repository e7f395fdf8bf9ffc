#include "framework/effects/models/SkinnedMeshRendererUtils.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/core/scene/MonoBehaviourUtils.h"

namespace throng {

namespace SkinnedMeshRendererUtils {

BoneMap GetBones(SceneObject& skeletonRoot, std::span<const Ref<SceneObject>> ignoredBones) {
    BoneMap bones;
    for (const Ref<SceneObject>& bone : MonoBehaviourUtils::ActiveHierarchy(skeletonRoot)) {
        if (std::ranges::find(ignoredBones, bone) == ignoredBones.end())
            bones.emplace(bone->Name(), bone);
    }
    return bones;
}

void ReplaceBones(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin, const BoneMap& allBones) {
    std::vector<Ref<SceneObject>> bones;
    for (const Ref<SceneObject>& bone : origin.Bones()) {
        if (const auto namesake = allBones.find(bone->Name()); namesake != allBones.end())
            bones.push_back(namesake->second);
    }
    target.SetBones(std::move(bones));
    ReplaceBounds(target, origin);
}

void ReplaceBounds(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin) {
    target.SetLocalBounds(origin.LocalBounds());
}

float GetMaxSize(const Renderer& renderer) {
    const Vector3 size = renderer.WorldBounds().Size();
    return std::max({size.x, size.y, size.z});
}

}  // namespace SkinnedMeshRendererUtils

void SkinnedMeshRendererFixer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("skeletonRoot", _skeletonRoot);
    fields("targetRenderer", _targetRenderer);
    fields("originRenderer", _originRenderer);
    fields("ignoredBones", _ignoredBones);
}

void SkinnedMeshRendererFixer::Fix() {
    SkinnedMeshRendererUtils::ReplaceBones(*_targetRenderer, *_originRenderer, AllBones());
    _targetRenderer->SetRootBone(_skeletonRoot);
}

void SkinnedMeshRendererFixer::FixBounds() {
    SkinnedMeshRendererUtils::ReplaceBounds(*_targetRenderer, *_originRenderer);
}

void SkinnedMeshRendererFixer::ReplaceRootBone() {
    BoneMap lastByName;
    for (const Ref<SceneObject>& bone : MonoBehaviourUtils::ActiveHierarchy(*_skeletonRoot))
        lastByName[bone->Name()] = bone;
    std::vector<Ref<SceneObject>> bones = _targetRenderer->Bones();
    for (Ref<SceneObject>& bone : bones)
        bone = bone ? lastByName[bone->Name()] : nullptr;
    _targetRenderer->SetBones(std::move(bones));
}

const BoneMap& SkinnedMeshRendererFixer::AllBones() {
    if (_allBones.empty())
        _allBones = SkinnedMeshRendererUtils::GetBones(*_skeletonRoot, _ignoredBones);
    return _allBones;
}

}  // namespace throng
