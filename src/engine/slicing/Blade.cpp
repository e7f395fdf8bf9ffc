#include "engine/slicing/Blade.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/slicing/SliceableCharacter.h"

namespace throng {

namespace {

/// Shared by all blades, so that no two swings have the same identifier.
struct SwingCounter {
    int Last = 0;
};

}  // namespace

void Blade::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("normal", _normal);
    fields("centering", _centering);
    fields("swingsOnEnable", _swingsOnEnable);
    fields.Require(Normalized(_normal) != Vector3(), "normal needs a direction", "normal");
}

void Blade::BeginSwing() {
    _sliceId = ++EngineState<SwingCounter>().Last;
}

void Blade::OnEnable() {
    if (_swingsOnEnable)
        BeginSwing();
}

void Blade::OnTriggerEnter(Collider& other) {
    if (!IsActiveAndEnabled() || !other.IsAlive())
        return;
    const Ref<SliceableMarker> marker = other.Object().GetComponentInParent<SliceableMarker>();
    if (!marker || !marker->IsActiveAndEnabled())
        return;
    if (const Ref<SliceableCharacter> character = marker->Object().GetComponentInParent<SliceableCharacter>()) {
        character->Slice(PlaneFor(other), _sliceId, Bind(this, [this](const SliceResult& result) {
                             if (result.IsSliced)
                                 OnSliced.Raise(result);
                         }));
    }
}

Plane Blade::PlaneFor(const Collider& victim) const {
    const Vector3 point = Lerp(Object().Position(), victim.WorldShape().Center, _centering);
    return Plane::Through(point, Normalized(Object().TransformDirection(_normal)));
}

}  // namespace throng
