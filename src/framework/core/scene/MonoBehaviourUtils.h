#pragma once

#include <string>

namespace throng {

class SceneObject;

namespace MonoBehaviourUtils {

/// The name of the template that the object comes from: its own, without any "(Clone)".
std::string OriginalName(const SceneObject& object);

}  // namespace MonoBehaviourUtils

}  // namespace throng
