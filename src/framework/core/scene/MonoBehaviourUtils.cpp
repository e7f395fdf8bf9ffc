#include "framework/core/scene/MonoBehaviourUtils.h"

#include "engine/base/Text.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace MonoBehaviourUtils {
namespace {

void CollectActive(SceneObject& object, std::vector<Ref<SceneObject>>& found) {
    found.emplace_back(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf())
            CollectActive(object.Child(i), found);
    }
}

}  // namespace

std::string OriginalName(const SceneObject& object) {
    return std::string(Trim(ReplaceAll(object.Name(), "(Clone)", "")));
}

std::vector<Ref<SceneObject>> ActiveHierarchy(SceneObject& root) {
    std::vector<Ref<SceneObject>> found;
    CollectActive(root, found);
    return found;
}

Ref<SceneObject> FindDeepChild(SceneObject& parent, std::string_view name) {
    std::vector<Ref<SceneObject>> queue{parent};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (queue[next]->Name() == name)
            return queue[next];
        std::ranges::copy(queue[next]->Children(), std::back_inserter(queue));
    }
    return nullptr;
}

Ref<SceneObject> FindChildRecursively(SceneObject& root, std::string_view subString) {
    for (const Ref<SceneObject>& object : ActiveHierarchy(root)) {
        if (Contains(object->Name(), subString))
            return object;
    }
    return nullptr;
}

void ApplyRect(RectTransform& rectTransform, const Rect& rect) {
    rectTransform.SetSizeDelta(rect.Size());
    rectTransform.SetAnchoredPosition(rect.Center());
}

void ApplyAnchoredRect(RectTransform& rectTransform, const Rect& rect, bool isAnchored) {
    const Vector2 screen = CurrentDevice().Screen().Size;
    Vector2 corner = rect.Min;
    for (const int axis : {0, 1}) {
        if (isAnchored && !Approximately(corner[axis], 0))
            corner[axis] += screen[axis] / 2;
    }
    rectTransform.SetAnchors(corner / screen, (corner + rect.Size()) / screen);
}

}  // namespace MonoBehaviourUtils

}  // namespace throng
