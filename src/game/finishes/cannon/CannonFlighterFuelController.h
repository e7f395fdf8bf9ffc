#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"

namespace throng {

/// The flier's fuel gauge, from 0 to 1.
class CannonFlighterFuelController : public Component, public IFullInititable {
public:
    Event<float> OnFuelLevelChanged;

    void Describe(Fields& fields) override;
    void Initialize() override {}
    void Dispose() override {}

    float CurrentFuelLevel() const { return _currentFuelLevel; }
    /// Less than nothing counts as nothing, and shrinks the fuel's visual away.
    void SetCurrentFuelLevel(float level);
    void UseFuel(float deltaTime) { SetCurrentFuelLevel(_currentFuelLevel - _fuelDecreaseScreed * deltaTime); }

private:
    float _fuelDecreaseScreed = 0;  ///< Fuel burnt each second.
    Ref<SceneObject> _fuelDependencyPoint;
    float _dependencyPointDecreaseDuration = 0;

    float _currentFuelLevel = 0;
    bool _hasRunOut = false;
};

}  // namespace throng
