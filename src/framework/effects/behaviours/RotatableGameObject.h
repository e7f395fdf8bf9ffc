/*
 * Declares a component that spins its object at a set rate on every Refresh, or by a caller's own
 * time step through Rotate.
 */
#pragma once

#include "engine/scene/Time.h"
#include "framework/core/time/HubUpdatedComponent.h"

namespace throng {

// None stops the spin without disabling the component.
enum class SpaceType { None, Local, World };

/// Spins its object.
class RotatableGameObject : public HubUpdatedComponent {
public:
    RotatableGameObject() : HubUpdatedComponent(EngineUpdateType::Default) {}

    void Describe(Fields& fields) override;
    void Refresh() override { Rotate(Time::Delta()); }
    void Rotate(float deltaTime);

private:
    Vector3 _rotateVector;  ///< Degrees a second.
    SpaceType _spaceType = SpaceType::Local;
};

}  // namespace throng
