#pragma once

#include "engine/base/Ref.h"

#include <span>

namespace throng {

class SceneObject;

/// Merges the meshes that the objects show into one for each material, under a new child of the root, and switches
/// the objects' own renderers off. What is merged no longer follows its object.
void CombineStaticMeshes(std::span<const Ref<SceneObject>> objects, SceneObject& root);

}  // namespace throng
