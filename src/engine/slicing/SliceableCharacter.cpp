#include "engine/slicing/SliceableCharacter.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/slicing/internal/ObjectCut.h"

namespace throng {

void SliceableCharacter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("defaultSliceMaterial", _defaultSliceMaterial);
}

void SliceableCharacter::Slice(const Plane& plane, int /*sliceId*/, Action<const SliceResult&> onFinished) {
    SliceResult result;
    if (IsActiveAndEnabled() && !_isSlicing) {
        _isSlicing = true;
        RunGuarded(Object(), [&] {
            const std::optional<SliceRequest> request = PrepareData(plane);
            if (!request)
                return;
            ObjectCut cut(*request);
            OnSliceWorkerFinished();
            result = cut.Apply(_defaultSliceMaterial);
            OnSliceFinished(result);
        });
        _isSlicing = false;
    }
    onFinished(result);
}

std::optional<SliceRequest> SliceableCharacter::PrepareData(const Plane& plane) {
    return SliceRequest{Object(), plane, Object().GetComponentsInChildren<Collider>()};
}

}  // namespace throng
