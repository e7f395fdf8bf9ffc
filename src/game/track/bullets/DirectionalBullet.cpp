/*
 * Flies a bullet straight ahead and spends it on the first character it meets. Contacts come from
 * two sides, a ray cast each frame and the trigger callback, and both end in Hit, which ignores
 * what is not on the character layer. A hit or the optional timer destroys the bullet, and a flag
 * keeps that to one time.
 */
#include "game/track/bullets/DirectionalBullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"
#include "framework/core/time/DelayManager.h"
#include "framework/effects/EffectSpawner.h"
#include "game/characters/RunningCharacter.h"
#include "game/settings/GameLayers.h"
#include "game/track/Harm.h"

namespace throng {

void DirectionalBullet::Describe(Fields& fields) {
    BulletBase::Describe(fields);
    fields("killType", _killType);
    fields("hitEffect", _hitEffect);
    fields("destroyDelay", _destroyDelay);
}

void DirectionalBullet::Start() {
    // A delay of about 0 means no timer, so the bullet lasts until it hits.
    if (!Approximately(_destroyDelay, 0))
        StartRoutine(
            DelayManager::ExecuteInTimeCoroutine(_destroyDelay, Bind(this, &DirectionalBullet::DestroyBullet)));
}

void DirectionalBullet::Update() {
    const Vector3 forward = Object().Forward();
    // At speed 20 and a frame of 0.02 seconds the bullet moves 0.4.
    const Vector3 position = Object().Position() + forward * _speed * Time::Delta();
    Object().SetPosition(position);
    // The ray starts at the new position, after the move, and passes over trigger colliders.
    if (const auto hit = Physics::Raycast({position, forward}, _raycastDistance, _layerMask, Triggers::Ignore))
        Hit(hit->HitCollider->Object());
}

void DirectionalBullet::OnTriggerEnter(Collider& other) {
    if (_layerMask.Contains(other.Layer()))
        Hit(other.Object());
}

void DirectionalBullet::Hit(SceneObject& target) {
    // A spent bullet lasts to the end of the frame, and may still touch the neighbours of its victim.
    if (_isDestroyed || target.Layer() != GameLayers::Get().Character)
        return;
    // The bullet is used up even if the target has no RunningCharacter or is in the Tank state,
    // since the result of TryHarm is not looked at.
    if (const Ref<RunningCharacter> character = target.GetComponent<RunningCharacter>())
        KillCharacter(*character);
    EffectsUtils::Spawn(_hitEffect);
    DestroyBullet();
}

void DirectionalBullet::KillCharacter(RunningCharacter& character) {
    TryHarm(character, _killType, _damageInfo, Object().Position());
}

void DirectionalBullet::DestroyBullet() {
    // The exchange returns the old value, so the first call destroys the object and later ones,
    // such as the timer after a hit, do nothing.
    if (!std::exchange(_isDestroyed, true))
        Destroy(Object());
}

}  // namespace throng
