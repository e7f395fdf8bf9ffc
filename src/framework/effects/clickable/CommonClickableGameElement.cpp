/*
 * Carries a press and a release from the caller to the implementation component on the same
 * object, to the animator and to listeners. ButtonDown and ButtonUp ignore repeats, so the two
 * come in pairs. On a release the click implementation casts a fresh ray and completes if that
 * still hits its own object.
 */
#include "framework/effects/clickable/CommonClickableGameElement.h"

#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

constexpr AnimatorId DownTrigger = "Down";
constexpr AnimatorId UpTrigger = "Up";

}  // namespace

void CommonClickableGameElementImplementation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rayDistance", _rayDistance);
}

CommonClickableGameElement& CommonClickableGameElementImplementation::ClickableGameElement() const {
    return *GetComponent<CommonClickableGameElement>();
}

void CommonClickableGameElementClickImplementation::Up() {
    const Ray ray = ClickableGameElement().ClickCamera->ScreenPointToRay(CurrentDevice().Touch().PointerPosition());
    // Casts on the object's own layer alone, so things on other layers cannot block the click. A
    // collider on a child object does not count.
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, RayDistance(), LayerMask::Only(Object().Layer()));
    if (hit && &hit->HitCollider->Object() == &Object())
        Complete();
}

void CommonClickableGameElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("animator", _animator);
}

void CommonClickableGameElement::ButtonDown() {
    if (_isDown)
        return;
    Initialize();
    SetDown(true);
    Implementation().Down();
    OnDownEvent.Raise();
}

void CommonClickableGameElement::ButtonUp() {
    if (!_isDown)
        return;
    // Dispose runs before Up, so Up must not need what Dispose lets go.
    Dispose();
    SetDown(false);
    Implementation().Up();
    OnUpEvent.Raise();
}

CommonClickableGameElementImplementation& CommonClickableGameElement::Implementation() const {
    return *GetComponent<CommonClickableGameElementImplementation>();
}

void CommonClickableGameElement::SetDown(bool isDown) {
    _isDown = isDown;
    _isUp = !isDown;
    if (_animator) {
        // The opposite trigger is cleared first, or one left over from a quick tap could fire
        // later.
        _animator->ResetTrigger(isDown ? UpTrigger : DownTrigger);
        _animator->SetTrigger(isDown ? DownTrigger : UpTrigger);
    }
}

}  // namespace throng
