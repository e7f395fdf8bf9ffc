/*
 * Fires once on Begin and then again after each shot delay, every shot scheduling the next through
 * the handle that End stops.
 */
#include "game/track/obstacles/Gun.h"

#include "engine/scene/Objects.h"
#include "framework/core/time/DelayManager.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/levels/GameContainer.h"
#include "game/track/bullets/BulletBase.h"

namespace throng {

void Gun::Describe(Fields& fields) {
    LevelBoundComponent::Describe(fields);
    fields("shotDelay", _shotDelay);
    fields("bullet", _bullet);
    fields("spawnBulletPoint", _spawnBulletPoint);
    fields("shotEffect", _shotEffect);
}

void Gun::Shoot() {
    if (!Object().IsActive())
        return;
    // The copy goes under the shared spawn root and not under the gun, and faces the way the spawn
    // point does at the moment of the shot.
    Instantiate(_bullet, _spawnBulletPoint->Position(), LookRotation(_spawnBulletPoint->Forward()),
                GameContainer::Instance()->DefaultSpawnObjectsRoot());
    EffectsUtils::Spawn(_shotEffect);
    _pendingShot = DelayManager::Instance()->ExecuteInTime(_shotDelay, Bind(this, &Gun::Shoot));
}

}  // namespace throng
