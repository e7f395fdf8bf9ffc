/*
 * Follows the first finger: when it lands, Press casts a ray and presses the element it hits, and
 * when it lifts, ReleaseAll releases what was pressed, wherever the finger is by then. Initialize
 * finds the camera and opens tracking, without which Update does nothing.
 */
#include "framework/effects/clickable/CommonClickableGameElementsController.h"

#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace throng {

void CommonClickableGameElementsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rayDistance", _rayDistance);
    fields("clickableLayers", _clickableLayers);
    fields("cameraType", _cameraType);
}

void CommonClickableGameElementsController::Initialize() {
    _canTrackClick = true;
    ClickCamera = CameraUtils::GetCamera(_cameraType);
}

void CommonClickableGameElementsController::Dispose() {
    _canTrackClick = false;
    // Otherwise an element held at this moment would stay down.
    ReleaseAll();
}

void CommonClickableGameElementsController::Update() {
    const Touch* finger = _canTrackClick && ClickCamera ? CurrentDevice().Touch().Primary() : nullptr;
    if (finger && finger->Phase == TouchPhase::Began)
        Press(finger->Position);
    else if (finger && !finger->IsDown())
        ReleaseAll();
}

void CommonClickableGameElementsController::Press(Vector2 screenPoint) {
    const std::optional<RaycastHit> hit =
        Physics::Raycast(ClickCamera->ScreenPointToRay(screenPoint), _rayDistance, _clickableLayers);
    // A hit on something that is not clickable, or not at the moment, is no miss and passes
    // without an event.
    if (!hit) {
        OnMissClickEvent.Raise();
        return;
    }
    const Ref<CommonClickableGameElement> element = hit->HitCollider->GetComponent<CommonClickableGameElement>();
    if (!element || !element->ShouldTrackClick)
        return;
    // Set before ButtonDown, since clicking and dragging aim through this camera.
    element->ClickCamera = ClickCamera;
    _pressedElements.push_back(element);
    element->ButtonDown();
}

void CommonClickableGameElementsController::ReleaseAll() {
    // The list is emptied first, so a listener that calls Dispose during a release finds nothing
    // to release twice.
    for (const Ref<CommonClickableGameElement>& element : std::exchange(_pressedElements, {})) {
        if (element)
            element->ButtonUp();
    }
}

}  // namespace throng
