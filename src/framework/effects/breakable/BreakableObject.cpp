/*
 * Breaks a prop once: a hit, a touch or a direct call leads to TriggerBreak, which raises
 * OnBeforeBreak, swaps the child "object" for a copy of the fragments and raises OnBreak.
 * SpawnFragments fills _pieces and _fragmentsRigidbodies, and the scaling, pushing and freezing
 * steps work on these two lists. Routines then switch off colliders, freeze bodies and remove the
 * pieces after their set waits.
 */
#include "framework/effects/breakable/BreakableObject.h"

#include "engine/device/Device.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Random.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

namespace BreakableObjects {

namespace {

Vector3 RandomVector(float low, float high) {
    // Braces fix the order of the draws.
    return Vector3{Random().Range(low, high), Random().Range(low, high), Random().Range(low, high)};
}

}  // namespace

void BreakableObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("fragments", _fragments);
    fields("shouldSwitchFragmentsActivity", _shouldSwitchFragmentsActivity);
    fields("waitForRemoveCollider", _waitForRemoveCollider);
    fields("waitForRemoveRigid", _waitForRemoveRigid);
    fields("waitForDestroy", _waitForDestroy);
    fields("shouldDestroyMainObject", _shouldDestroyMainObject);
    fields("explosiveForce", _explosiveForce);
    fields("durability", _durability);
    fields("breakParticles", _breakParticles);
    fields("adaptiveScale", _adaptiveScale);
    fields("breakMulticallInfo", _breakMulticallInfo);
    fields("breakSound", _breakSound);
    fields("breakImpact", _breakImpact);
    fields("ignoredCollisionLayers", _ignoredCollisionLayers);
    fields("ignoredTriggerLayers", _ignoredTriggerLayers);
    fields("ignoreCollisionStartDelay", _ignoreCollisionStartDelay);
    fields("ignoreCollisionStartFrames", _ignoreCollisionStartFrames);
}

void BreakableObject::OnCreate() {
    _breakableCollider = GetComponent<Collider>();
    const Ref<DelayManager> delays = DelayManager::Instance();
    // Both the seconds and the frames have to pass before contacts count. Direct calls of
    // TriggerBreak do not wait for this.
    delays->WaitAll({delays->ExecuteInTime(_ignoreCollisionStartDelay, nullptr),
                     delays->ExecuteInNFrames(_ignoreCollisionStartFrames, nullptr)},
                    Bind(this, [this] { _canCollision = true; }));
}

void BreakableObject::OnCollisionEnter(const Collision& collision) {
    if (!_canCollision || !collision.Other || _ignoredCollisionLayers.Contains(collision.Other->Layer()))
        return;
    // The speed has to exceed the durability: at 5, a hit at exactly 5 leaves the prop whole.
    if (glm::length(collision.RelativeVelocity) > _durability)
        TriggerBreak();
}

void BreakableObject::OnTriggerEnter(Collider& other) {
    // Touches count just when the prop's own collider is a trigger; a solid one breaks through
    // OnCollisionEnter.
    const bool isTrigger = _breakableCollider && _breakableCollider->IsTrigger();
    if (_canCollision && isTrigger && !_ignoredTriggerLayers.Contains(other.Layer()))
        TriggerBreak();
}

void BreakableObject::TriggerBreak() {
    if (_isTriggered || !IsActiveAndEnabled() || !_canBreak)
        return;
    // Set before the events, so a listener that calls TriggerBreak again returns at once. Nothing
    // resets it.
    _isTriggered = true;
    OnBeforeBreak.Raise();
    _destroyObject = Object().Find("object");
    // Without a child "object" nothing is swapped, yet both events are raised. SpawnFragments
    // relies on this check when it searches the intact model.
    if (_destroyObject)
        Break();
    OnBreak.Raise();
}

void BreakableObject::TriggerBreak(Vector3 directionForce, float force, float percentRandom) {
    // The break comes first because it fills the list of bodies to push.
    TriggerBreak();
    // A force of 10 with 20 percent gives a spread of 2, so factors from 8 to 12.
    const float spread = force * percentRandom / 100;
    for (const Ref<Rigidbody>& body : FragmentsFrom(0))
        AddForce(*body, directionForce, force - spread, force + spread);
}

void BreakableObject::AddForce(float force, int startIndex) {
    for (const Ref<Rigidbody>& body : FragmentsFrom(startIndex))
        AddForce(*body, force);
}

void BreakableObject::AddForce(Rigidbody& body, float force) {
    // Drawn in a statement of its own, so the push takes its random numbers before the torque
    // does.
    const Vector3 push = RandomVector(-force, force);
    AddForce(body, push, RandomVector(-force, force));
}

void BreakableObject::AddForce(Rigidbody& body, Vector3 direction, float minForce, float maxForce) {
    const Vector3 push = direction * RandomVector(minForce, maxForce);
    AddForce(body, push, RandomVector(-minForce, maxForce));
}

void BreakableObject::AddForce(Rigidbody& body, Vector3 force, Vector3 torque) {
    body.AddForce(force);
    body.AddTorque(torque);
}

void BreakableObject::SwitchRigidbodyKinematic(bool isActive, int startIndex) {
    for (const Ref<Rigidbody>& body : FragmentsFrom(startIndex))
        SwitchRigidbodyKinematic(*body, isActive);
}

void BreakableObject::SwitchRigidbodyKinematic(Rigidbody& body, bool isActive) {
    body.SetKinematic(isActive);
}

void BreakableObject::Break() {
    // The model lasts until the frame ends, so SpawnFragments can still read which of its parts
    // are active.
    Destroy(_destroyObject);
    // Another step may come before the frame ends, and the pieces start inside this collider.
    if (_breakableCollider)
        _breakableCollider->SetEnabled(false);
    DestroyComponent(_breakableCollider);
    DestroyComponent(GetComponent<Rigidbody>());
    if (_breakParticles) {
        Destroy(Instantiate(_breakParticles->Object(), Object().Position(), Object().Rotation()),
                _breakParticles->Duration());
    }

    SpawnFragments();
    if (_adaptiveScale)
        FitFragmentsToScale();
    // A force of 0 or less makes the pieces start from rest.
    if (_explosiveForce > 0) {
        AddForce(_explosiveForce, 0);
    } else {
        for (const Ref<Rigidbody>& body : _fragmentsRigidbodies)
            body->SetVelocity({});
    }
    PlayFeedback();

    if (_waitForRemoveCollider > 0) {
        StartRoutine(DelayManager::ExecuteInTimeCoroutine(_waitForRemoveCollider,
                                                          Bind(this, &BreakableObject::DisableFragmentColliders)));
    }
    // Freezing is worth starting only if it comes before the pieces go: with the defaults of 10
    // and 2 seconds it is not started.
    if (_waitForRemoveRigid > 0 && _waitForRemoveRigid < _waitForDestroy) {
        StartRoutine(DelayManager::ExecuteInTimeCoroutine(_waitForRemoveRigid,
                                                          Bind(this, [this] { SwitchRigidbodyKinematic(true, 0); })));
    }
    StartRoutine(RemoveFragments());
}

void BreakableObject::SpawnFragments() {
    if (!_fragments)
        return;
    _spawnedFragments = Instantiate(_fragments, Object());
    // Without a holder named "fragments" _pieces stays empty, and the later steps have nothing to
    // work on.
    if (const Ref<SceneObject> holder = _spawnedFragments->Find("fragments"))
        _pieces = holder->Children();
    for (const Ref<SceneObject>& piece : _pieces) {
        if (const Ref<Rigidbody> body = piece->GetComponent<Rigidbody>())
            _fragmentsRigidbodies.push_back(body);
        // Pieces pair with intact parts by name, so a part that was hidden in the model stays
        // hidden when broken. A piece without a partner keeps its own state.
        if (const Ref<SceneObject> intact = _destroyObject->Find(piece->Name());
            intact && _shouldSwitchFragmentsActivity)
            piece->SetActive(intact->IsActiveSelf());
    }
}

void BreakableObject::FitFragmentsToScale() {
    const Vector3 scale = Object().LocalScale();
    for (const Ref<SceneObject>& piece : _pieces) {
        // The object's scale moves into the pieces: at scale 2, a piece of scale 1 at x = 1 gets
        // scale 1.9 at x = 2, and the object then goes back to 1.
        piece->SetLocalScale(scale * piece->LocalScale() * AdaptiveScaleCorrectionFactor);
        piece->SetLocalPosition(scale * piece->LocalPosition());
    }
    Object().SetLocalScale(Vector3(1));
}

void BreakableObject::PlayFeedback() const {
    // One check covers sound and haptics, so they are played together or not at all; the break
    // itself goes on either way.
    if (!MulticallLockerUtils::TryPlay(_breakMulticallInfo))
        return;
    SfxAudioSystem::Instance()->Play(_breakSound);
    CurrentDevice().GetHaptics().Play(_breakImpact);
}

void BreakableObject::DisableFragmentColliders() {
    for (const Ref<SceneObject>& piece : _pieces) {
        if (const Ref<Collider> collider = piece ? piece->GetComponent<Collider>() : nullptr)
            collider->SetEnabled(false);
    }
}

Routine BreakableObject::RemoveFragments() {
    constexpr float KeptFragmentsWait = 1;
    // With no removal set, the routine still waits 1 second and then goes on to the parent step
    // below.
    co_await WaitSeconds{_waitForDestroy > 0 ? _waitForDestroy : KeptFragmentsWait};
    if (_waitForDestroy > 0) {
        Destroy(_spawnedFragments);
        if (_shouldDestroyMainObject)
            Destroy(Object());
    }
    // A listener of the break may have moved them elsewhere.
    if (_spawnedFragments)
        _spawnedFragments->SetParent(Object());
}

std::vector<Ref<Rigidbody>> BreakableObject::FragmentsFrom(int startIndex) const {
    std::vector<Ref<Rigidbody>> bodies;
    // A negative start counts as 0, and one past the end gives an empty list. The index counts
    // bodies that are gone too, so the rest keep their numbers.
    for (int i = std::max(startIndex, 0); i < std::ssize(_fragmentsRigidbodies); ++i) {
        if (_fragmentsRigidbodies[i])
            bodies.push_back(_fragmentsRigidbodies[i]);
    }
    return bodies;
}

}  // namespace BreakableObjects

}  // namespace throng
