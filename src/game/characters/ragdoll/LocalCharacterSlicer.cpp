/*
 * Cuts a character and lets the halves fall and bleed. Slice turns repeats away, notes the time,
 * identifier and normal of the cut, and leaves the cutting to SliceableCharacter; PrepareData
 * gives no request once the cuts are used up. OnSliceFinished spawns the blood, turns both halves
 * into ragdolls at the first cut, and copies the state of the cut to the slicer on the negative
 * half, so that it carries on from the same point.
 */
#include "game/characters/ragdoll/LocalCharacterSlicer.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "framework/levels/Sound3dSfxSource.h"
#include "game/level/CorpseKeeper.h"

#include <algorithm>

namespace throng {

namespace {

// The halves start inside each other, and would fly apart at the usual speed.
constexpr float GentleDepenetration = 0.1f;
constexpr float GentleSeconds = 1;

/// The middle of a cut and the way it faces.
struct Wound {
    Vector3 Position;
    Vector3 Direction;
};

std::size_t HeaviestBone(const CutEdge& edge, std::size_t boneCount) {
    std::vector<float> weights(boneCount);
    for (const MeshVertex& vertex : edge.Vertices) {
        for (int slot = 0; slot < 4; ++slot)
            weights.at(vertex.Bones[slot]) += vertex.Weights[slot];
    }
    return std::ranges::max_element(weights) - weights.begin();
}

/// For a skinned mesh, that of the bone that moves the edge most.
Matrix4 MeshToWorld(const MeshRenderer& renderer, const CutEdge& edge) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (!skinned || !renderer.GetMesh()->IsSkinned())
        return renderer.Object().LocalToWorld();
    // The vertices of a skinned mesh are stored unposed, so the transform of the object alone
    // would miss where the bones have carried the wound.
    std::vector<Matrix4> skin;
    skinned->ComputeSkin(skin);
    return skin[HeaviestBone(edge, skin.size())];
}

// Takes the mean position and the summed normal of the edge, which must have at least one vertex.
// The sum of normals needs no division because it is normalised afterwards.
Wound WoundAt(const MeshRenderer& renderer, const CutEdge& edge) {
    Wound sum;
    for (const MeshVertex& vertex : edge.Vertices) {
        sum.Position += vertex.Position;
        sum.Direction += vertex.Normal;
    }
    const Matrix4 toWorld = MeshToWorld(renderer, edge);
    // A fourth component of 1 lets the matrix move the position; 0 keeps that shift out of the
    // direction.
    return {toWorld * Vector4(sum.Position / static_cast<float>(edge.Vertices.size()), 1),
            Normalized(Vector3(toWorld * Vector4(sum.Direction, 0)))};
}

void LetFall(Rigidbody& bone, Vector3 velocity) {
    bone.SetKinematic(false);
    bone.SetInterpolation(true);
    bone.SetConstraints(RigidbodyConstraints::None);
    bone.SetVelocity(velocity);
    bone.SetAngularVelocity({});

    // Read before it is lowered, so that the delayed call can put it back.
    const float usual = bone.MaxDepenetrationVelocity();
    bone.SetMaxDepenetrationVelocity(GentleDepenetration);
    Tweens::Delay(GentleSeconds, Bind(&bone, [&bone, usual] { bone.SetMaxDepenetrationVelocity(usual); }));
}

/// Only the bones go on: the runner's own body would fall for ever, and its contact trigger pick fights.
void ConvertToRagdoll(SceneObject& half, Vector3 velocity) {
    // The animator goes first, since it would go on posing the bones against the physics.
    if (const auto animator = half.GetComponentInChildren<Animator>()) {
        animator->SetEnabled(false);
        DestroyComponent(animator);
    }
    for (const Ref<Collider>& collider : half.GetComponentsInChildren<Collider>()) {
        const Ref<Rigidbody> body = collider->AttachedRigidbody();
        // Colliders of bones become solid. All others are switched off, those without a body
        // included.
        if (body && body->IsRagdollBone())
            collider->SetTrigger(false);
        else
            collider->SetEnabled(false);
    }
    for (const Ref<Rigidbody>& body : half.GetComponentsInChildren<Rigidbody>()) {
        if (body->IsRagdollBone())
            LetFall(*body, velocity);
        else
            body->SetKinematic(true);
    }
}

}  // namespace

void LocalCharacterSlicer::Describe(Fields& fields) {
    SliceableCharacter::Describe(fields);
    fields("delayBetweenSlices", _delayBetweenSlices);
    fields("maxSliceCount", _maxSliceCount);
    fields("convertToRagdoll", _convertToRagdoll);
    fields("partingSpeed", _partingSpeed);
    fields("bloodEffect", _bloodEffect);
    fields("prefubDirection", _prefubDirection);
    fields("alignPrefSize", _alignPrefSize);
    fields("delayBetweenSpawnBlood", _delayBetweenSpawnBlood);
    fields("sound3dSfxSource", _sound3dSfxSource);
    fields("soundsLockerInfo", _soundsLockerInfo);
    fields("adderSliceable", _adderSliceable);
}

void LocalCharacterSlicer::SwitchActivity(bool isActive) {
    SetEnabled(isActive);
    if (_adderSliceable)
        _adderSliceable->SetEnabled(isActive);
}

void LocalCharacterSlicer::Slice(const Plane& plane, int sliceId, Action<const SliceResult&> onFinished) {
    // A request turned away here ends without a call to onFinished.
    if (IsRepeat(sliceId) || HasPostponedAction())
        return;
    // Written before the cutting starts, because OnSliceFinished uses the normal and hands on the
    // rest. An attempt that cuts nothing therefore still uses up its identifier.
    _lastSliceTime = Time::Now();
    _sliceId = sliceId;
    _sliceNormal = plane.Normal;
    SliceableCharacter::Slice(plane, sliceId, std::move(onFinished));
}

bool LocalCharacterSlicer::IsRepeat(int sliceId) const {
    // An identifier of 0 means none, and then time decides: with a delay of 1, a cut at 10.0
    // blocks one at 10.6 but not one at 11.0. Other identifiers are compared with the latest only,
    // so 7 after 7 is refused and 8 after 7 passes at once.
    return sliceId == 0 ? Time::Now() - _lastSliceTime < _delayBetweenSlices : sliceId == _sliceId;
}

std::optional<SliceRequest> LocalCharacterSlicer::PrepareData(const Plane& plane) {
    return _maxSliceCount == 0 ? std::nullopt : SliceableCharacter::PrepareData(plane);
}

void LocalCharacterSlicer::OnSliceFinished(const SliceResult& result) {
    if (!result.IsSliced)
        return;
    Bleed(result);
    // True at the first cut only, so this must stay ahead of SetDead. Later cuts leave the motion
    // of the falling pieces alone.
    if (_convertToRagdoll && !_isDead) {
        const auto animator = Object().GetComponentInChildren<Animator>();
        const Vector3 velocity = animator ? animator->Velocity() : Vector3();
        // The halves share the runner's speed and part along the normal. With a velocity of (0, 0,
        // 5), a normal of (1, 0, 0) and a parting speed of 2 they leave at (2, 0, 5) and (-2, 0,
        // 5).
        ConvertToRagdoll(*result.Positive, velocity + _sliceNormal * _partingSpeed);
        ConvertToRagdoll(*result.Negative, velocity - _sliceNormal * _partingSpeed);
    }
    // Counted before the state is handed over, so a first cut out of 3 leaves 2 to this slicer and
    // 2 to the other half's.
    --_maxSliceCount;
    SetDead();
    CorpseKeeper::Report(*result.Negative);
    // The negative half has to carry a slicer of this class, as the result is used without a
    // check.
    HandStateTo(*result.Negative->GetComponent<LocalCharacterSlicer>());
    if (_sound3dSfxSource && MulticallLockerUtils::TryPlay(_soundsLockerInfo))
        _sound3dSfxSource->Play();
}

void LocalCharacterSlicer::SetDead() {
    // The event is raised the first time only, however many cuts follow.
    if (!std::exchange(_isDead, true))
        OnCharacterSlicerDead.Raise();
}

void LocalCharacterSlicer::HandStateTo(LocalCharacterSlicer& half) const {
    half._sliceId = _sliceId;
    half._lastSliceTime = _lastSliceTime;
    half._maxSliceCount = _maxSliceCount;
    half.SetDead();
}

void LocalCharacterSlicer::Bleed(const SliceResult& result) {
    // One pause covers a whole cut: either all its edges bleed or, if it comes too soon after the
    // last spray, none does.
    if (Time::RealNow() < _bloodPauseEnd)
        return;
    _bloodPauseEnd = Time::RealNow() + _delayBetweenSpawnBlood;
    for (const SlicedMesh& mesh : result.Meshes) {
        SpawnBlood(mesh.Positive);
        SpawnBlood(mesh.Negative);
    }
}

void LocalCharacterSlicer::SpawnBlood(const SlicedSide& side) {
    for (const CutEdge& edge : side.Edges) {
        const std::shared_ptr<SpawnedEffect> blood = EffectsUtils::Spawn(_bloodEffect);
        if (!blood)
            return;
        const Wound wound = WoundAt(*side.HalfRenderer, edge);
        SceneObject& object = blood->Effect()->Object();
        object.SetPositionAndRotation(wound.Position, FromToRotation(_prefubDirection, wound.Direction));
        // The scale comes from the source effect and not from the spawned copy, whose own may
        // differ.
        const Vector3 scale = blood->SpawnInfo().SourceEffect->Object().LocalScale();
        if (_alignPrefSize)
            object.SetWorldScale(scale);
        else
            object.SetLocalScale(scale);
    }
}

}  // namespace throng
