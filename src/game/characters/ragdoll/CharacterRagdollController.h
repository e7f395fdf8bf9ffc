#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/camera/CameraInfo.h"
#include "framework/core/Lifecycle.h"

#include <vector>

namespace throng {

class AudioSystemUnit;
class CharacterBase;
class CollisionEntity;
class EffectSpawner;
class Rigidbody;
struct CharacterColorInfo;

/// Lets a character's bones fall, and throws them in a flight of several bounces.
class CharacterRagdollController : public Component, public IFullInititable {
public:
    /// The flight has made its last landing and come to rest. A later collision can raise it again.
    Event<> OnFinishFly;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    /// With no bones listed, takes all those below the animator.
    void Refresh();

    void SwitchKinematic(bool isKinematic);
    void SwitchRagdollCollidersAvailability(bool isAvailable);
    /// Inactive bones are frozen on every axis.
    void SwitchBonesActivity(bool isActive);

    /// Lets the bones go, with an impulse on the main one.
    void AddForce(Vector3 force);
    /// A flight of `pushCount` legs, each started by `iterations` impulses, one a frame.
    void Push(float force, int iterations, int pushCount, bool isInverse);

    Ref<Rigidbody> MainRigidbody() const { return _mainRigidbody; }
    /// The furthest of head and feet along the track.
    float TopZPosition() const;

private:
    void Update() override;

    void FreeBones();
    void ApplyColor(const CharacterColorInfo& color);
    Routine PushRoutine();
    void Land(const Collision& collision);
    void CountLanding();
    void PlayLandingFeedback(Vector3 point);
    void FinishFlight();
    float AverageSpeed() const;

    Ref<CharacterBase> _character;
    std::vector<Ref<CollisionEntity>> _collisionEntities;  ///< The main bone comes first.
    Vector3 _pushVector{0, 0.8944272f, 0.4472136f};
    Ref<EffectSpawner> _landingEffect;
    CameraShakeInfo _landingShake = CameraShakeInfo::Default();
    Ref<AudioSystemUnit> _landingSounds;
    float _minImpulseForIteraction = 0;  ///< Softer landings pass unnoticed; with 0, all do.
    Ref<SceneObject> _headPoint;
    Ref<SceneObject> _leftFootPoint;
    Ref<SceneObject> _rightFootPoint;
    float _minFlyingVelocity = 4;

    Ref<Rigidbody> _mainRigidbody;
    int _currentPushCounter = 0;  ///< Landings left.
    int _currentPushIterations = 0;
    float _pushRicochetMultiplier = 1;
    float _currentPushForce = 0;
    Vector3 _currentPushVector;
    bool _isFlyFinished = false;
    bool _isPushStarted = false;  ///< Whether landings count.
    bool _isKinematic = false;
};

}  // namespace throng
