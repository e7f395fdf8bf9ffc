#pragma once

#include "engine/scene/Component.h"
#include "engine/slicing/SliceResult.h"

namespace throng {

/// Cuts the marked characters that enter its object's trigger, along a plane through the object.
class Blade : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts a swing, all of whose touches carry one new identifier. Before the first one they carry 0.
    void BeginSwing();
    int SliceId() const { return _sliceId; }

    void OnTriggerEnter(Collider& other) override;

    Event<const SliceResult&> OnSliced;

private:
    void OnEnable() override;
    Plane PlaneFor(const Collider& victim) const;

    Vector3 _normal = Axis::Right;  ///< Of the blade's flat side, in the object's space.
    /// How far the plane is drawn from the blade to the middle of what it touches, so that a graze still cuts.
    float _centering = 0.8f;
    bool _swingsOnEnable = true;
    int _sliceId = 0;
};

}  // namespace throng
