#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/Lifecycle.h"
#include "framework/core/values/MinMax.h"
#include "game/characters/CharacterTeam.h"

#include <optional>
#include <vector>

namespace throng {

class CharacterBase;
class Collider;
class Rigidbody;

/// What a crowd tells a member to do in one physics step.
struct MoveInfo {
    Vector3 Velocity;
    Vector3 Forward = Axis::Forward;
    bool IsSlowDowning = false;  ///< The character is stopped every frame, until a move without it.

    static MoveInfo Stop() { return {.IsSlowDowning = true}; }
};

/// Moves a character, by velocity or along a path, turns it the way it goes and keeps it between the track's borders.
class CharacterMovingController : public Component, public IFullInititable {
public:
    /// Every frame, with the world position.
    Event<Vector3> OnMoving;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    /// Ignored by a kinematic body and during a path move.
    void Move(const MoveInfo& moveInfo);
    void Stop() { Move(MoveInfo::Stop()); }
    /// An inactive character is kinematic and has no collider.
    void SwitchActivity(bool isActive);
    virtual void AddForce(Vector3 force);
    /// Replaces any running path move, whose callback is dropped. `speed` is for the animator; a curve overrules
    /// `ease`.
    Tween MovePath(std::vector<Vector3> path, float duration, Action<> callback = nullptr, float speed = 1,
                   Ease ease = Ease::Linear, bool shouldLook = true, const std::optional<Curve>& curve = std::nullopt);
    void RefreshPhysicsPosition();

    Ref<Rigidbody> MovingRigidbody() const { return _movingRigidbody; }
    Ref<SceneObject> RotationTransform() const { return _rotationTransform; }
    Vector3 TargetForward() const { return _targetForward; }
    Vector3 CurrentVelocity() const;

    bool ShouldLookForward() const { return _shouldLookForward; }
    /// Its offset in the crowd's formation.
    Vector3 PositionOfCenter() const { return _positionOfCenter; }
    void SetPositionOfCenter(Vector3 offset) { _positionOfCenter = offset; }
    /// Whether the track's borders hold it.
    bool ShouldCorrectTransformPositionByOffset() const { return _shouldCorrectTransformPositionByOffset; }
    void SetShouldCorrectTransformPositionByOffset(bool shouldCorrect) {
        _shouldCorrectTransformPositionByOffset = shouldCorrect;
    }

protected:
    void Start() override;
    void Update() override;
    Ref<CharacterBase> Character() const { return _character; }

private:
    void ApplyTeam(CharacterTeam team);
    void TurnTowards(Vector3 displacement);
    void KeepWithinBorders();
    void FollowPath();
    void EndPath(bool shouldLookForward);
    void SetAnimatorSpeed(float speed);

    Ref<Rigidbody> _movingRigidbody;
    Ref<CharacterBase> _character;
    Ref<SceneObject> _rotationTransform;
    float _rotationSpeed = 0;  ///< The share of the turn that is made in a second.
    Ref<Collider> _mainCollider;
    bool _shouldLookForward = false;
    bool _shouldCorrectTransformPositionByOffset = false;

    bool _isSlowDowning = false;
    Vector3 _targetForward = Axis::Forward;
    Vector3 _prevPosition;
    Vector3 _positionOfCenter;
    MinMaxFloat _borders{-10, 10};  ///< Of the world x; the level sets them.
    Tween _moveTweener;
};

}  // namespace throng
