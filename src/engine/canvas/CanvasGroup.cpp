/*
 * Names a group's settings for data and for animation, and answers whether the groups on and above
 * an object let it react.
 */
#include "engine/canvas/CanvasGroup.h"

namespace throng {

void CanvasGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("alpha", _alpha);
    fields("interactable", _interactable);
    fields("blocksRaycasts", _blocksRaycasts);
    fields("ignoreParentGroups", _ignoreParentGroups);
}

void CanvasGroup::ListAnimatedProperties(AnimatedProperties& properties) {
    properties.Add("alpha", this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    properties.Add("interactable", this, &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable);
}

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        // The walk upwards ends at the first enabled group that either locks or ignores its
        // parents; a disabled one is passed over as if absent.
        if (!group->_interactable || group->_ignoreParentGroups)
            return group->_interactable;
    }
    return !object.Parent() || AllowInteraction(*object.Parent());
}

}  // namespace throng
