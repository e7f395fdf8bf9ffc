#pragma once

#include "game/track/LevelBoundComponent.h"

namespace throng {

class BulletBase;
class EffectSpawner;

/// Fires at a steady rate. A shot that falls due while its object is inactive ends the firing for good.
class Gun : public LevelBoundComponent {
public:
    void Describe(Fields& fields) override;

private:
    void Begin() override { Shoot(); }
    void End() override { _pendingShot.Stop(); }
    void Shoot();

    float _shotDelay = 1;
    Ref<BulletBase> _bullet;  ///< A template.
    Ref<SceneObject> _spawnBulletPoint;
    Ref<EffectSpawner> _shotEffect;

    RoutineHandle _pendingShot;
};

}  // namespace throng
