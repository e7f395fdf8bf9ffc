#include "framework/core/scene/MonoBehaviourUtils.h"

#include "engine/base/Text.h"
#include "engine/scene/Component.h"

namespace throng {

std::string MonoBehaviourUtils::OriginalName(const SceneObject& object) {
    return std::string(Trim(ReplaceAll(object.Name(), "(Clone)", "")));
}

}  // namespace throng
