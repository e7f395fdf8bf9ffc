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
    void SetLocalBounds(const Bounds& bounds) {
        _bounds = bounds;
        _resultBounds = Bounds::Around(Object().Position() + bounds.Center(), bounds.Size());
    }
    /// Moved to where the object was when the box was set, but neither turned nor scaled.
    const Bounds& GetBounds() const { return _resultBounds; }

private:
    void OnCreate() override { SetLocalBounds(_bounds); }

    VectorAxis _axis = VectorAxis::None;
    Bounds _bounds;
    Bounds _resultBounds;
};

}  // namespace throng
