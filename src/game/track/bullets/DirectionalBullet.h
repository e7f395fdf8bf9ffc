#pragma once

#include "game/track/bullets/BulletBase.h"

namespace throng {

class EffectSpawner;
class RunningCharacter;

/// Flies straight on, through everything but characters, and is spent on the first of those.
class DirectionalBullet : public BulletBase {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    void Hit(SceneObject& target);
    void KillCharacter(RunningCharacter& character);
    void DestroyBullet();

private:
    void Start() override;
    void Update() override;

    CharacterKillType _killType = CharacterKillType::None;  ///< None deals the damage instead.
    Ref<EffectSpawner> _hitEffect;
    float _destroyDelay = 10;  ///< With 0 it flies for as long as the level lasts.

    bool _isDestroyed = false;
};

}  // namespace throng
