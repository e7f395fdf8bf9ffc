#pragma once

#include "engine/scene/Component.h"
#include "framework/core/math/VectorAxis.h"

namespace throng {

/// Carries a box around its object.
class BoundsContainer : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("axis", _axis);
        fields("bounds", _bounds);
    }

    VectorAxis GetAxis() const { return _axis; }
    const Bounds& LocalBounds() const { return _bounds; }
    void SetLocalBounds(const Bounds& bounds) { _bounds = bounds; }
    /// Moved to the object's place, but neither turned nor scaled.
    Bounds GetBounds() const { return Bounds::Around(Object().Position() + _bounds.Center(), _bounds.Size()); }

private:
    VectorAxis _axis = VectorAxis::None;
    Bounds _bounds;
};

}  // namespace throng
