/*
 * Finds the canvases that an object lies on by climbing from each to the next one out, and
 * registers each canvas with the CanvasSystem when it is created or moved to another parent.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Engine.h"

namespace throng {

void Canvas::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("overrideSorting", _overrideSorting);
    fields("sortingOrder", _sortingOrder);
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    while (canvas && !canvas->IsRoot())
        canvas = canvas->Outer();
    return canvas;
}

bool Canvas::IsShowing(const SceneObject& object) {
    Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    // Stops at the first disabled canvas or at the root, so the check below sees whichever ended
    // the climb.
    while (canvas && canvas->IsEnabled() && !canvas->IsRoot())
        canvas = canvas->Outer();
    return canvas && canvas->IsEnabled() && object.IsActive();
}

Ref<Canvas> Canvas::Outer() const {
    // The search starts at the parent; from its own object a canvas would find itself and never be
    // a root.
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::OnCreate() {
    if (!GetComponent<RectTransform>())
        GetRectTransform().SetPlacement(RectPlacement::Of(AnchorPreset::Stretch));
    GetRectTransform().Place();
    EngineState<CanvasSystem>().Track(*this);
}

void Canvas::OnParentChanged() {
    if (IsCreated())
        EngineState<CanvasSystem>().Track(*this);
}

}  // namespace throng
