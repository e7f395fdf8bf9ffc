#pragma once

#include "engine/base/Event.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "framework/core/time/MulticallLockerManager.h"

#include <vector>

namespace throng {

class AudioSystemUnit;
class ParticleSystem;
class Rigidbody;

namespace BreakableObjects {

/// A prop whose child "object" is swapped for flying fragments when it is hit hard enough or, as a trigger, touched.
class BreakableObject : public Component {
public:
    /// Fitted pieces are a little smaller than their places, so that they do not start inside each other.
    static constexpr float AdaptiveScaleCorrectionFactor = 0.95f;

    Event<> OnBeforeBreak;
    Event<> OnBreak;

    void Describe(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void TriggerBreak();
    /// Also pushes every piece that way, by `force` give or take `percentRandom` percent.
    void TriggerBreak(Vector3 directionForce, float force, float percentRandom);

    /// A random burst on the pieces from that index on.
    void AddForce(float force, int startIndex);
    static void AddForce(Rigidbody& body, float force);
    static void AddForce(Rigidbody& body, Vector3 direction, float minForce, float maxForce);
    static void AddForce(Rigidbody& body, Vector3 force, Vector3 torque);
    void SwitchRigidbodyKinematic(bool isActive, int startIndex);
    static void SwitchRigidbodyKinematic(Rigidbody& body, bool isActive);

    bool CanBreak() const { return _canBreak; }
    void SetCanBreak(bool canBreak) { _canBreak = canBreak; }
    /// The intact model, from the break to the end of that frame.
    Ref<SceneObject> DestroyObject() const { return _destroyObject; }
    const std::vector<Ref<Rigidbody>>& FragmentsRigidbodies() const { return _fragmentsRigidbodies; }

private:
    void OnCreate() override;

    void Break();
    void SpawnFragments();
    void FitFragmentsToScale();
    void PlayFeedback() const;
    void DisableFragmentColliders();
    Routine RemoveFragments();
    std::vector<Ref<Rigidbody>> FragmentsFrom(int startIndex) const;

    Ref<SceneObject> _fragments;  ///< A template whose child "fragments" holds the pieces.
    bool _shouldSwitchFragmentsActivity = false;
    // Seconds after the break; 0 or less stands for never.
    float _waitForRemoveCollider = 1;
    float _waitForRemoveRigid = 10;
    float _waitForDestroy = 2;
    bool _shouldDestroyMainObject = true;
    float _explosiveForce = 350;
    float _durability = 5;  ///< The highest speed of impact that it stands.
    Ref<ParticleSystem> _breakParticles;
    bool _adaptiveScale = false;
    MulticallInfo _breakMulticallInfo;
    Ref<AudioSystemUnit> _breakSound;
    HapticType _breakImpact = HapticType::None;
    LayerMask _ignoredCollisionLayers;
    LayerMask _ignoredTriggerLayers;
    float _ignoreCollisionStartDelay = -1;
    int _ignoreCollisionStartFrames = -1;

    bool _canBreak = true;
    bool _canCollision = false;
    bool _isTriggered = false;
    Ref<Collider> _breakableCollider;
    Ref<SceneObject> _destroyObject;
    Ref<SceneObject> _spawnedFragments;
    std::vector<Ref<SceneObject>> _pieces;
    std::vector<Ref<Rigidbody>> _fragmentsRigidbodies;
};

}  // namespace BreakableObjects

}  // namespace throng
