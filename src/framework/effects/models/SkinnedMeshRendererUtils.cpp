/*
 * Binds a skinned mesh to another skeleton by bone name. GetBones turns a hierarchy into a map
 * from name to object, and ReplaceBones looks the origin's bones up in it and hands the result to
 * the target. The functions keep no state, so a map can serve several renderers.
 */
#include "framework/effects/models/SkinnedMeshRendererUtils.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/core/scene/MonoBehaviourUtils.h"

namespace throng {

namespace SkinnedMeshRendererUtils {

BoneMap GetBones(SceneObject& skeletonRoot, std::span<const Ref<SceneObject>> ignoredBones) {
    BoneMap bones;
    for (const Ref<SceneObject>& bone : MonoBehaviourUtils::ActiveHierarchy(skeletonRoot)) {
        // emplace leaves an existing entry alone, which is what makes the first of several
        // namesakes win. Ignoring an object does not ignore its children.
        if (std::ranges::find(ignoredBones, bone) == ignoredBones.end())
            bones.emplace(bone->Name(), bone);
    }
    return bones;
}

void ReplaceBones(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin, const BoneMap& allBones) {
    std::vector<Ref<SceneObject>> bones;
    for (const Ref<SceneObject>& bone : origin.Bones()) {
        // An empty slot has no name to look up, so it is treated like a bone without a namesake.
        const auto namesake = bone ? allBones.find(bone->Name()) : allBones.end();
        if (namesake != allBones.end())
            bones.push_back(namesake->second);
    }
    target.SetBones(std::move(bones));
    ReplaceBounds(target, origin);
}

void ReplaceBounds(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin) {
    target.SetLocalBounds(origin.LocalBounds());
}

float GetMaxSize(const Renderer& renderer) {
    // A box of 1 by 3 by 2 gives 3. World bounds include the object's scale, so the result changes
    // with it.
    const Vector3 size = renderer.WorldBounds().Size();
    return std::max({size.x, size.y, size.z});
}

}  // namespace SkinnedMeshRendererUtils

}  // namespace throng
