#pragma once

#include "game/characters/DamageInfo.h"
#include "game/track/TriggerBase.h"

#include <vector>

namespace throng {

class Animator;
class EffectSpawner;

/// Armed by whoever enters its zone; a moment later it damages all who are inside, boosted or not.
class BombTrigger : public TriggerBase {
public:
    void Describe(Fields& fields) override;
    void AnyTrigger(RunningCharacter& character) override;
    void AnyExit(RunningCharacter& character) override;

private:
    void Start() override;
    void CurrentLevelOnOnLevelDisposed() override;

    void Arm();
    void ShowZone() const;
    void Explode();

    float _delayExplosion = 0;
    DamageInfo _damageInfo;
    float _additionalHeightPoint = 0;  ///< Aims the blast above its victims, so that they fly up.
    Ref<EffectSpawner> _explodeEffect;
    Ref<EffectSpawner> _flashEffect;
    Ref<SceneObject> _activateZone;
    Ref<SceneObject> _deactivateZone;
    Ref<Animator> _animator;
    HapticType _explosionImpact = HapticType::None;
    Ref<AudioSystemUnit> _explosionSound;

    bool _isArmed = false;
    RoutineHandle _pendingCall;
    std::vector<Ref<RunningCharacter>> _charactersInside;
};

}  // namespace throng
