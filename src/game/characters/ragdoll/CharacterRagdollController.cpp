/*
 * Holds a character's bones still until they are let go, and then runs their flight. Initialize
 * freezes them and makes them kinematic; a kill lifts the constraints, while AddForce and Push end
 * the kinematic state. Push starts PushRoutine, which gives the impulses and, after a pause, lets
 * landings count. Collisions and Update both lead to CountLanding, which starts the next leg or
 * ends the flight, and Update raises OnFinishFly once the bones are slow enough.
 */
#include "game/characters/ragdoll/CharacterRagdollController.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/camera/CameraController.h"
#include "framework/core/scene/LayerUtills.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "framework/levels/GameContainer.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/ragdoll/CollisionEntity.h"
#include "game/settings/GameLayers.h"

#include <algorithm>

namespace throng {

namespace {

/// Touches this soon after a push are still part of the take-off.
constexpr float TakeOffSeconds = 0.3f;
/// A body this slow is lying on the ground, and will touch nothing new.
constexpr float LyingSpeed = 0.05f;

}  // namespace

void CharacterRagdollController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("character", _character);
    fields("collisionEntities", _collisionEntities);
    fields("pushVector", _pushVector);
    fields("landingEffect", _landingEffect);
    fields("landingShake", _landingShake);
    fields("landingSounds", _landingSounds);
    fields("minImpulseForIteraction", _minImpulseForIteraction);
    fields("headPoint", _headPoint);
    fields("leftFootPoint", _leftFootPoint);
    fields("rightFootPoint", _rightFootPoint);
    fields("minFlyingVelocity", _minFlyingVelocity);
}

void CharacterRagdollController::Initialize() {
    if (!_collisionEntities.empty())
        _mainRigidbody = _collisionEntities.front()->GetRigidbody();
    SwitchBonesActivity(false);
    // Push rewrites only z, so the x and y of every push come from this copy.
    _currentPushVector = _pushVector;
    _character->GetHealthComponent()->OnKilled.AddUnique(Bind(this, &CharacterRagdollController::FreeBones));
    _character->OnColorChanged.AddUnique(Bind(this, &CharacterRagdollController::ApplyColor));
    // The event tells of later changes only, so the present colour is fetched here.
    ApplyColor(_character->GetCharacterColorInfo());
    // _isKinematic starts as false, so this first call is not taken for a repeat and does reach
    // the bodies.
    SwitchKinematic(true);
}

void CharacterRagdollController::Dispose() {
    for (const Ref<CollisionEntity>& bone : _collisionEntities)
        bone->OnCollisionEnterEvent.RemoveOwner(*this);
    _character->GetHealthComponent()->OnKilled.RemoveOwner(*this);
    _character->OnColorChanged.RemoveOwner(*this);
}

void CharacterRagdollController::Refresh() {
    // A list that is already filled is kept, and its bones are not refreshed. Otherwise the order
    // of the search decides which bone is the main one, since Initialize takes the first.
    if (!_collisionEntities.empty())
        return;
    const SceneObject& model = _character->GetCharacterAnimatorController()->GetAnimator()->Object();
    _collisionEntities = model.GetComponentsInChildren<CollisionEntity>();
    for (const Ref<CollisionEntity>& bone : _collisionEntities)
        bone->Refresh();
}

void CharacterRagdollController::ApplyColor(const CharacterColorInfo& color) {
    if (_landingEffect)
        _landingEffect->Info.SourceEffect = color.LandingParticle;
}

// Lifts the constraints only. Bones that are kinematic stay so until AddForce, Push or a direct
// call to SwitchKinematic.
void CharacterRagdollController::FreeBones() {
    SwitchBonesActivity(true);
    // A neutral figure's colliders are off, so it would sink through the track.
    if (_character->GetCharacterTeam() == CharacterTeam::None)
        SwitchRagdollCollidersAvailability(true);
}

void CharacterRagdollController::SwitchKinematic(bool isKinematic) {
    // Stores the new state and tests the old one in a single step, so that a repeated request
    // leaves the bodies alone.
    if (std::exchange(_isKinematic, isKinematic) == isKinematic)
        return;
    for (const Ref<CollisionEntity>& bone : _collisionEntities) {
        bone->GetRigidbody()->SetKinematic(isKinematic);
        bone->GetRigidbody()->SetInterpolation(!isKinematic);
    }
}

void CharacterRagdollController::SwitchRagdollCollidersAvailability(bool isAvailable) {
    // A cut switches off the bodies of the bones that went with the other half.
    for (const Ref<CollisionEntity>& bone : _collisionEntities)
        bone->GetCollider()->SetEnabled(isAvailable && bone->GetRigidbody()->IsEnabled());
}

void CharacterRagdollController::SwitchBonesActivity(bool isActive) {
    for (const Ref<CollisionEntity>& bone : _collisionEntities)
        bone->GetRigidbody()->SetConstraints(isActive ? RigidbodyConstraints::None : RigidbodyConstraints::FreezeAll);
}

void CharacterRagdollController::AddForce(Vector3 force) {
    SwitchKinematic(false);
    if (_mainRigidbody)
        _mainRigidbody->AddForce(force, ForceMode::Impulse);
}

void CharacterRagdollController::Push(float force, int iterations, int pushCount, bool isInverse) {
    SwitchKinematic(false);
    // Drops the wait for an earlier flight to settle, which would otherwise raise OnFinishFly in
    // the middle of this one.
    _isFlyFinished = false;
    // Every leg after the first has its force multiplied by this. With a force of 90 and 3 pushes
    // the legs get 90, 30 and 10. The lower bound of 1 keeps a count of 0 from dividing by zero.
    _pushRicochetMultiplier = 1 / static_cast<float>(std::max(pushCount, 1));
    _currentPushForce = force;
    _currentPushCounter = pushCount;
    _currentPushIterations = iterations;
    // Only the part along the track is turned round; the push still lifts the body the same way.
    _currentPushVector.z = isInverse ? -_pushVector.z : _pushVector.z;
    StartRoutine(PushRoutine());
}

Routine CharacterRagdollController::PushRoutine() {
    co_await NextFrame{};
    // Landings stop counting while the impulses are given, or the ground that the body is just
    // leaving would use up a leg.
    _isPushStarted = false;
    for (const Ref<CollisionEntity>& bone : _collisionEntities)
        bone->OnCollisionEnterEvent.AddUnique(Bind(this, &CharacterRagdollController::Land));
    for (int left = _currentPushIterations; left > 0; --left) {
        // Adds the lock to the constraints that the main body already has, so that it does not
        // drift sideways. The other bones get no such lock.
        _mainRigidbody->SetConstraints(_mainRigidbody->Constraints() | RigidbodyConstraints::FreezePositionX);
        // The full force is given anew in each pass: a force of 10 with 3 iterations makes three
        // impulses of 10 times the vector, spread over three frames.
        _mainRigidbody->AddForce(_currentPushForce * _currentPushVector, ForceMode::Impulse);
        co_await NextFrame{};
    }
    co_await WaitSeconds{TakeOffSeconds};
    _isPushStarted = true;
}

void CharacterRagdollController::Land(const Collision& collision) {
    if (!_isPushStarted)
        return;
    // The threshold decides only about sound, shake and dust. A softer touch is still counted as a
    // landing below.
    if (_minImpulseForIteraction > 0 && glm::length(collision.Impulse) > _minImpulseForIteraction)
        PlayLandingFeedback(collision.Point);
    CountLanding();
}

void CharacterRagdollController::CountLanding() {
    // With one landing left, the count drops to 0 and the flight finishes. Further touches take it
    // below 0, and _isFlyFinished keeps them from finishing the flight again while the bones are
    // slowing down.
    if (--_currentPushCounter > 0) {
        _currentPushForce *= _pushRicochetMultiplier;
        StartRoutine(PushRoutine());
    } else if (!_isFlyFinished) {
        FinishFlight();
    }
}

void CharacterRagdollController::PlayLandingFeedback(Vector3 point) {
    SfxAudioSystem::Instance()->Play(_landingSounds);
    if (const Ref<CameraController> camera = GameContainer::Instance()->GetCameraController())
        camera->Shake(_landingShake);
    // When no effect is spawned, the landing has just its sound and shake.
    if (const std::shared_ptr<SpawnedEffect> dust = EffectsUtils::Spawn(_landingEffect)) {
        const GameLayers& layers = GameLayers::Get();
        SceneObject& object = dust->Effect()->Object();
        object.SetPosition(point);
        LayerUtills::LocateToNearestLayer(object, point,
                                          LayerMask::Only(layers.Ground) | LayerMask::Only(layers.Default));
    }
}

void CharacterRagdollController::FinishFlight() {
    _isFlyFinished = true;
    for (const Ref<CollisionEntity>& bone : _collisionEntities) {
        Rigidbody& body = *bone->GetRigidbody();
        // The product is taken component by component, so only motion along the forward axis is
        // left and the body slides to a halt instead of bouncing. With an axis of (0, 0, 1), a
        // velocity of (1, -3, 5) becomes (0, 0, 5).
        body.SetVelocity(body.Velocity() * Axis::Forward);
        body.SetAngularVelocity(body.AngularVelocity() * Axis::Forward);
    }
    _mainRigidbody->ResetInertiaTensor();
}

void CharacterRagdollController::Update() {
    // A push too weak to lift the body is followed by no landing, and the flight would never end.
    if (_isPushStarted && _currentPushCounter > 0 && AverageSpeed() <= LyingSpeed)
        CountLanding();
    // CountLanding may have finished the flight just above, in which case this test can already
    // pass in the same frame. The flag is cleared first, so that each finish raises the event
    // once.
    if (_isFlyFinished && AverageSpeed() <= _minFlyingVelocity) {
        _isFlyFinished = false;
        OnFinishFly.Raise();
    }
}

// Averages the lengths and not the vectors, so bones that fly apart do not cancel out: two bones
// at 3 and -3 along one axis give 3, not 0.
float CharacterRagdollController::AverageSpeed() const {
    float sum = 0;
    for (const Ref<CollisionEntity>& bone : _collisionEntities)
        sum += glm::length(bone->GetRigidbody()->Velocity());
    return sum / static_cast<float>(_collisionEntities.size());
}

float CharacterRagdollController::TopZPosition() const {
    return std::max({_leftFootPoint->Position().z, _rightFootPoint->Position().z, _headPoint->Position().z});
}

}  // namespace throng
