/*
 * Moves a character's rigidbody by a given velocity or along a tweened path, then turns the figure
 * by the step it really made since the last frame. Stop goes through Move, so a kinematic body or
 * a running path tween shuts out both. On a path the tween moves the scene object and the body is
 * made to follow. Update clamps to the borders before it raises OnMoving, so listeners get the
 * corrected position.
 */
#include "game/characters/CharacterMovingController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/level/LevelBase.h"

namespace throng {

namespace {

/// Less than this in a frame is the trembling of a body at rest, and no direction to face.
constexpr float SmallestStep = 0.001f;

}  // namespace

void CharacterMovingController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("movingRigidbody", _movingRigidbody);
    fields("character", _character);
    fields("rotationTransform", _rotationTransform);
    fields("rotationSpeed", _rotationSpeed);
    fields("mainCollider", _mainCollider);
    fields("shouldLookForward", _shouldLookForward);
    fields("shouldCorrectTransformPositionByOffset", _shouldCorrectTransformPositionByOffset);
}

void CharacterMovingController::Initialize() {
    _targetForward = Object().Forward();
    _character->OnTeamChanged.AddUnique(Bind(this, &CharacterMovingController::ApplyTeam));
    // The event tells of later changes, so the present team is applied by hand.
    ApplyTeam(_character->GetCharacterTeam());
    // A side offset of 4 gives borders of -4 and 4; without a level they stay as they were, at
    // first -10 and 10.
    if (const Ref<LevelBase> level = LevelBase::Current())
        _borders = {-level->MaxSideOffset(), level->MaxSideOffset()};
}

void CharacterMovingController::Dispose() {
    _character->OnTeamChanged -= Bind(this, &CharacterMovingController::ApplyTeam);
    SwitchActivity(false);
}

void CharacterMovingController::ApplyTeam(CharacterTeam team) {
    _movingRigidbody->SetKinematic(team == CharacterTeam::None);
}

void CharacterMovingController::Move(const MoveInfo& moveInfo) {
    if (_movingRigidbody->IsKinematic() || _moveTweener)
        return;
    _isSlowDowning = moveInfo.IsSlowDowning;
    _targetForward = moveInfo.Forward;
    _movingRigidbody->SetVelocity(moveInfo.Velocity);
    SetAnimatorSpeed(glm::length(moveInfo.Velocity));
}

void CharacterMovingController::SwitchActivity(bool isActive) {
    // Stopping comes before the body turns kinematic, because Move would then ignore it and the
    // animator would keep its speed.
    if (!isActive)
        Stop();
    // A cut takes the collider away.
    if (_mainCollider)
        _mainCollider->SetEnabled(isActive);
    _movingRigidbody->SetKinematic(!isActive);
}

void CharacterMovingController::AddForce(Vector3 force) {
    _movingRigidbody->AddForce(force);
    // With the flag left on, the next Update would stop the body and wipe out the push.
    _isSlowDowning = false;
}

Tween CharacterMovingController::MovePath(std::vector<Vector3> path, float duration, Action<> callback, float speed,
                                          Ease ease, bool shouldLook, const std::optional<Curve>& curve) {
    // The old tween has to go first, since Stop is ignored while one runs. Stop sets the animator
    // speed to 0, so the path's own speed is set after it.
    _moveTweener.Kill();
    const bool lookedForward = std::exchange(_shouldLookForward, shouldLook);
    Stop();
    SetAnimatorSpeed(speed);

    _moveTweener = Tweens::Path(Object(), std::move(path), duration);
    if (curve)
        _moveTweener.SetEase(*curve);
    else
        _moveTweener.SetEase(ease);
    return _moveTweener.OnUpdate(Bind(this, &CharacterMovingController::FollowPath))
        .OnComplete(Bind(this, [this, lookedForward] { EndPath(lookedForward); }))
        .OnComplete(std::move(callback));
}

void CharacterMovingController::FollowPath() {
    RefreshPhysicsPosition();
    // Or gravity would gather speed all along the path, and pull the body further off it in each step.
    _movingRigidbody->SetVelocity({});
}

void CharacterMovingController::EndPath(bool shouldLookForward) {
    _rotationTransform->SetLocalEulerAngles({});
    SetAnimatorSpeed(0);
    _shouldLookForward = shouldLookForward;
}

void CharacterMovingController::RefreshPhysicsPosition() {
    _movingRigidbody->SetPosition(Object().Position());
}

Vector3 CharacterMovingController::CurrentVelocity() const {
    return _movingRigidbody->Velocity();
}

void CharacterMovingController::Start() {
    // Otherwise the first Update would measure its step from the origin and turn the figure that
    // way.
    _prevPosition = Object().Position();
}

void CharacterMovingController::Update() {
    const Vector3 position = Object().Position();
    if (_shouldLookForward)
        TurnTowards(position - _prevPosition);
    _prevPosition = position;
    // Stop sets the flag again, so this repeats until a Move or AddForce clears it.
    if (_isSlowDowning)
        Stop();
    if (_shouldCorrectTransformPositionByOffset)
        KeepWithinBorders();
    OnMoving.Raise(Object().Position());
}

void CharacterMovingController::TurnTowards(Vector3 displacement) {
    // Settling on to the road is no direction to face: in one long frame it would lay the figure on its nose.
    if (!_moveTweener)
        displacement.y = 0;
    _targetForward = displacement;
    if (glm::length(displacement) < SmallestStep)
        return;
    // The step goes in at its own length, so a longer one turns the figure faster. At a rotation
    // speed of 10 and a frame of 0.02 seconds the share is 0.2: forward (0, 0, 1) and a step of
    // (0.1, 0, 0) blend to (0.02, 0, 0.8), a turn of about 1.4 degrees.
    const Vector3 forward =
        Normalized(Lerp(_rotationTransform->Forward(), displacement, _rotationSpeed * Time::Delta()));
    if (forward != Vector3())
        _rotationTransform->SetRotation(LookRotation(forward));
}

void CharacterMovingController::KeepWithinBorders() {
    // In the world, because a recruit stays a child of the group that it waited in.
    Vector3 position = Object().Position();
    if (!_borders.IsOutside(position.x))
        return;
    // With borders of -4 and 4, an x of 5.3 becomes 4, while y and z stay.
    position.x = _borders.Clamp(position.x);
    Object().SetPosition(position);
    RefreshPhysicsPosition();
}

void CharacterMovingController::SetAnimatorSpeed(float speed) {
    _character->GetCharacterAnimatorController()->SetSpeed(speed);
}

}  // namespace throng
