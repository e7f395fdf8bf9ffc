#pragma once

#include "engine/scene/SceneObject.h"

#include <map>
#include <span>

namespace throng {

class Renderer;
class SkinnedMeshRenderer;

using BoneMap = std::map<std::string, Ref<SceneObject>>;

/// Puts a skinned mesh on another skeleton, by the names of the bones.
namespace SkinnedMeshRendererUtils {

/// The active objects at and below the root; of several with one name, the first.
BoneMap GetBones(SceneObject& skeletonRoot, std::span<const Ref<SceneObject>> ignoredBones = {});
/// Gives the target the origin's bounds, and the map's namesakes of the origin's bones. One with no namesake is
/// skipped.
void ReplaceBones(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin, const BoneMap& allBones);
void ReplaceBounds(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& origin);
/// The longest side of its world bounds.
float GetMaxSize(const Renderer& renderer);

}  // namespace SkinnedMeshRendererUtils

}  // namespace throng
