#pragma once

#include "engine/device/Haptics.h"
#include "game/finishes/FinishControllerBase.h"

namespace throng {

class CannonFlighterCharacter;
class FinishCannon;

/// The finish in which the crowd loads a cannon, and the player's timing decides how far it fires one figure.
class FinishCannonController : public FinishControllerBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    /// Fires with that share of the full power. Only the first call counts.
    void Shoot(float shootMultiplier);

    Ref<FinishCannon> GetFinishCannon() const { return _finishCannon; }
    Ref<CannonFlighterCharacter> Flighter() const { return _flighter; }

protected:
    void CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) override;
    void OnCharacterFinishMovePath(RunningCharacter& character) override;
    void OnLastFinishedCharacter() override;

private:
    void Load(RunningCharacter& character);
    void FinishCannonLoading();
    void ShowTargetingScreen();
    void OnFired();
    void ShowFlightScreen();
    void OnFinishFlight(float bonusValue);

    Ref<FinishCannon> _finishCannon;
    BezierData _bezierJumpData;  ///< Ends at the cannon's mouth; of its middle point only the height counts.
    float _jumpTime = 0;
    Ref<EffectSpawner> _characterEntryEffect;
    Ref<AudioSystemUnit> _characterEntrySounds;
    HapticType _characterEntryImpact = HapticType::None;
    float _delayToClose = 0;
    HapticType _targetingTapImpact = HapticType::MediumImpact;

    Ref<CannonFlighterCharacter> _flighter;
    Ref<SceneObject> _landingTemplate;  ///< Placed where the flier lands, for the camera to rest on.
    Vector3 _finishFlighterForce;

    Ref<SceneObject> _fillCameraTarget;
    Ref<SceneObject> _targetingCameraTarget;
    std::string _fillCameraType;
    std::string _targetingCameraType;
    std::string _flighterCameraType;
    std::string _flighterFinishCameraType;
};

}  // namespace throng
