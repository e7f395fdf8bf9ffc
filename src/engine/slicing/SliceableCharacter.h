#pragma once

#include "engine/scene/Component.h"
#include "engine/slicing/SliceResult.h"

#include <optional>

namespace throng {

class Material;

/// Lets its object, with all the meshes and ragdoll bones below it, be cut in two. The halves keep the pose; letting
/// them fall is up to a subclass or the caller.
class SliceableCharacter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Cuts at once, unless the component is off, and then calls back, also when nothing was cut. `sliceId` is the
    /// same for all touches of one swing, or 0.
    virtual void Slice(const Plane& plane, int sliceId, Action<const SliceResult&> onFinished);
    virtual bool IsDead() const { return false; }

    /// Whether a cut is under way, as it is for everything that its callbacks do.
    bool HasPostponedAction() const { return _isSlicing; }
    /// The material of the cut faces; without one they take the mesh's first.
    Ref<Material> DefaultSliceMaterial() const { return _defaultSliceMaterial; }
    void SetDefaultSliceMaterial(Ref<Material> material) { _defaultSliceMaterial = material; }

protected:
    /// Nothing refuses the cut. By default the object and all colliders below it.
    virtual std::optional<SliceRequest> PrepareData(const Plane& plane);
    /// The meshes have been worked out, and the scene is still as it was.
    virtual void OnSliceWorkerFinished() {}
    virtual void OnSliceFinished(const SliceResult&) {}

private:
    Ref<Material> _defaultSliceMaterial;
    bool _isSlicing = false;
};

/// Marks the colliders at and below its object as a way for blades to reach the SliceableCharacter at or above it.
class SliceableMarker : public Component {};

}  // namespace throng
