#pragma once

#include "game/characters/CharacterBase.h"

namespace throng {

class AudioSystemUnit;
class CannonFlighterFuelController;
class Renderer;

/// The figure that the cannon fires. It hangs frozen until then, and its flight ends where it first meets the ground.
class CannonFlighterCharacter : public CharacterBase {
public:
    /// Gives the value of the marker that it landed on, or 1.
    Event<float> OnFinishFlight;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    /// The shot. The force acts for one physics step.
    void AddForce(Vector3 shootForce);
    void OnCollisionEnter(const Collision& collision) override;

    Ref<CannonFlighterFuelController> GetCannonFlighterFuelController() const { return _cannonFlighterFuelController; }

protected:
    void ApplyColorType(CharacterColorType type) override;

private:
    Ref<Renderer> _bodyRenderer;
    Ref<CannonFlighterFuelController> _cannonFlighterFuelController;
    float _delayOnFlySound = 0;
    Ref<AudioSystemUnit> _flySound;

    RoutineHandle _pendingFlySound;
};

}  // namespace throng
