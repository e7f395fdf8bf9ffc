/*
 * Runs a crowd as a swarm around a steered lead. In MoveCrowd the input gives the lead its
 * velocity, and GetCrowdVelocity then sends each member towards its slot, an offset from the lead
 * that CrowdFormation hands out. Newcomers are either taken from the pool by SpawnCharacter or met
 * on the track and passed to RecruitCharacter; both paths give them a slot first and end in
 * AddCharacterToCrowd. A death gives the slot back in OnCharacterKilled. Initialize has to come
 * first, since it sets the level, the borders and the slots that the rest relies on.
 */
#include "game/crowd/LevelMultiplicatorCrowdController.h"

#include "engine/data/CountField.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/camera/CameraController.h"
#include "framework/camera/CameraTypes.h"
#include "framework/core/math/VectorUtills.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/input/CommonInputReader.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/hud/CrowdCounter.h"
#include "game/level/LevelBase.h"

namespace throng {

namespace {

/// How far the lead may stray, as a share of the track's half width.
constexpr float PhantomBorderShare = 1.1f;
/// Members that are nearer to the lead than this slow down, so that the crowd's middle stays calm.
constexpr float FullSpeedDistance = 2;
// The same easing for the sideways part: nearer to the lead in x than this, the side speed shrinks
// with the distance.
constexpr float FullSideSpeedDistance = 1;

}  // namespace

Ref<LevelMultiplicatorCrowdController> LevelMultiplicatorCrowdController::Current() {
    const Ref<LevelBase> level = LevelBase::Current();
    return level ? level->CrowdController().As<LevelMultiplicatorCrowdController>() : nullptr;
}

void LevelMultiplicatorCrowdController::Describe(Fields& fields) {
    SteeredCrowd::Describe(fields);
    fields("crowdLead", _crowdLead);
    fields("moveSpeedLead", _moveSpeedLead);
    fields("sideSpeedLead", _sideSpeedLead);
    fields("speedCrowd", _speedCrowd);
    fields("sideSpeedCrowd", _sideSpeedCrowd);
    fields("hitWallLayers", _hitWallLayers);
    fields("hitCharacterLayers", _hitCharacterLayers);
    fields("raycastDistance", _raycastDistance);
    fields("raycastHeight", _raycastHeight);
    fields("characterPrefab", _characterPrefab);
    fields("crowdSpawnRoot", _crowdSpawnRoot);
    DescribeCount(fields, "startCharacterCount", _startCharacterCount);
    DescribeCount(fields, "mostMembers", _mostMembers);
    fields("characterSpawnScale", _characterSpawnScale);
    fields("maxGateSpawnEffectsAtGate", _maxGateSpawnEffectsAtGate);
    _formation.Describe(fields);
}

void LevelMultiplicatorCrowdController::Initialize() {
    _level = LevelBase::Current();
    const float halfWidth = _level->MaxSideOffset();
    _borders = {-halfWidth, halfWidth};
    _bordersPhantom = {-halfWidth * PhantomBorderShare, halfWidth * PhantomBorderShare};
    // Slots, like the level above, must be there before the start characters are spawned:
    // SpawnCharacter takes a slot and adds the character to the level.
    _formation.FillCrowdElements();
    StockMembers();

    SteeredCrowd::Initialize();
    for (int i = 0; i < _startCharacterCount; ++i)
        AddCharacterToCrowd(*SpawnCharacter(*_crowdSpawnRoot, _characterSpawnScale), /*isInitialize=*/false);
    // Done after spawning, because the lead is placed ahead of the first member. SpawnCharacter
    // has by then used the lead's earlier height. Without start characters the lead stays where it
    // is.
    if (!_currentCharacters.empty()) {
        const Vector3 first = _currentCharacters.front()->Object().Position();
        _crowdLead->SetPosition(first + Axis::Forward * _level->LeadForwardOffset());
    }
}

/// Making a member takes most of the time of adding one, and a gate may add hundreds in one frame.
void LevelMultiplicatorCrowdController::StockMembers() const {
    GameObjectsPool& pool = *PoolManager::Instance()->PoolForObject(_characterPrefab->Object());
    // Asks for the shortfall alone: with 100 slots and 30 objects waiting in the pool, 70. The
    // measure is the number of slots, not the most members.
    pool.Initialize(static_cast<int>(_formation.Elements().size()) - pool.AvailableObjectsCount(), /*whenEmpty=*/false);
}

void LevelMultiplicatorCrowdController::Dispose() {
    SteeredCrowd::Dispose();
    // Walks a copy, so that a change to the member list during a member's Dispose cannot upset the
    // loop.
    for (const Ref<RunningCharacter>& member : Members(_currentCharacters))
        member->Dispose();
}

void LevelMultiplicatorCrowdController::StartMatch() {
    SteeredCrowd::StartMatch();
    _isActive = true;
}

// Checks before taking a slot, as a refused character would otherwise hold one without being a
// member.
void LevelMultiplicatorCrowdController::RecruitCharacter(RunningCharacter& character, bool isInitialize) {
    if (!CanJoin(character, isInitialize))
        return;
    _formation.SetCrowdCenterOffsetWithPosition(character, _crowdLead->Position().x);
    AddCharacterToCrowd(character, isInitialize);
}

void LevelMultiplicatorCrowdController::AddCharacterToCrowd(RunningCharacter& character, bool isInitialize) {
    if (CanJoin(character, isInitialize))
        AddMember(character, isInitialize);
}

// Frees the slot for the next newcomer before the base class deals with the death. The other
// members keep their own slots and do not close up.
void LevelMultiplicatorCrowdController::OnCharacterKilled(RunningCharacter& character) {
    CrowdFormation::RemoveCrowdElement(character);
    SteeredCrowd::OnCharacterKilled(character);
}

// Unite mode sets its own counter display and camera preset in SetUniteMode, so the usual update
// is held back while it lasts.
void LevelMultiplicatorCrowdController::RecalculateCrowdCapacity() {
    if (!_isUniteMode)
        SteeredCrowd::RecalculateCrowdCapacity();
}

Ref<RunningCharacter> LevelMultiplicatorCrowdController::SpawnCharacter(SceneObject& parent, float finalScale) {
    const Ref<SceneObject> object =
        PoolManager::Instance()->GetFromPool(_characterPrefab->Object(), {}, parent.Rotation(), parent);
    object->SetLocalScale(Vector3(finalScale));
    const Ref<RunningCharacter> character = object->GetComponent<RunningCharacter>();
    character->Initialize();
    character->StartLevel();
    character->SetShouldRecruitEffectSpawn(false);

    // The slot comes before the position, which is worked out from the slot's offset. The
    // character is not a member yet: the caller still has to pass it to AddCharacterToCrowd.
    _formation.SetCrowdCenterOffset(*character);
    const Vector3 place = _controlPoint->Position() + character->GetCharacterMovingController()->PositionOfCenter();
    // Takes x and z from the control point and the slot, but the height from the lead.
    object->SetPosition(VectorUtills::SetY(place, _crowdLead->Position().y));
    _level->AddCharacter(*character);
    return character;
}

// Needs at least one member, as the minimum of an empty list is undefined. Squared distances give
// the same order as true ones and save the root.
Ref<RunningCharacter> LevelMultiplicatorCrowdController::NearestMember(Vector3 point) const {
    return std::ranges::min(_currentCharacters, {}, [point](const Ref<RunningCharacter>& member) {
        const Vector3 offset = member->Object().Position() - point;
        return glm::dot(offset, offset);
    });
}

// With 990 members and a limit of 1000, a count of 50 becomes 10; a negative count becomes 0. The
// inner max keeps the upper bound from falling below 0 when the crowd is already past the limit,
// which std::clamp requires.
int LevelMultiplicatorCrowdController::RoomFor(int count) const {
    return std::clamp(count, 0, std::max(_mostMembers - MemberCount(), 0));
}

void LevelMultiplicatorCrowdController::AddCharactersCountFromGate(int count, float finalScale, bool shouldShowEffect) {
    // An empty crowd gains nobody: there would be no member for a newcomer to come out of, and
    // NearestMember needs one.
    if (_currentCharacters.empty())
        return;
    count = RoomFor(count);
    // The newcomers join only when all are made, so that each comes out of someone who was there before.
    Members newcomers;
    for (int i = 0; i < count; ++i) {
        // Estimates where the newcomer will run, counting on from the present members: with 20
        // members, the third newcomer is matched against the offset of index 22. MemberCount stays
        // the same throughout this loop because nobody has joined yet.
        const Ref<RunningCharacter> nearest =
            NearestMember(_controlPoint->Position() + _formation.Offset(MemberCount() + i));
        newcomers.push_back(SpawnCharacter(*_level->SpawnObjectsRoot(), finalScale));
        newcomers.back()->GateSpawnEffect(finalScale, *nearest);
    }
    for (int i = 0; i < count; ++i) {
        AddCharacterToCrowd(*newcomers[i], /*isInitialize=*/false);
        // Limits the particles, not the newcomers: with a limit of 5, a gate that adds 50 plays
        // them for the first five.
        if (i < _maxGateSpawnEffectsAtGate)
            newcomers[i]->PlayGateSpawnParticleEffect();
    }
    if (shouldShowEffect)
        _crowdCounter->ShowChangeCrowdCountEffect(count);
}

void LevelMultiplicatorCrowdController::AddCharactersCountFromDivide(int count, MinMaxFloat jumpHeight, float jumpTime,
                                                                     float finalScale) {
    if (_currentCharacters.empty())
        return;
    count = RoomFor(count);
    // Here newcomers can join at once: all of them come out of the front member, and joining adds
    // at the other end of the list.
    for (int i = 0; i < count; ++i) {
        const Ref<RunningCharacter> newcomer = SpawnCharacter(*_level->SpawnObjectsRoot(), finalScale);
        newcomer->DivideSpawnEffect(finalScale, *_currentCharacters.front(), jumpHeight, jumpTime);
        AddCharacterToCrowd(*newcomer, /*isInitialize=*/false);
    }
}

void LevelMultiplicatorCrowdController::RemoveCharacters(int count, bool shouldShowEffect) {
    // The old value is kept and put back at the end, rather than set to false, so that a caller
    // who had already set the flag finds it unchanged.
    const bool wasLossShown = std::exchange(_isLossShown, true);
    for (int i = 0; i < count && !_currentCharacters.empty(); ++i) {
        // Reads the back of the list anew in each round, so the loop counts on ForceKill to take
        // the member out before the next one. The loop also ends early when the crowd runs out.
        // The local reference keeps hold of the member while its list entry goes.
        const Ref<RunningCharacter> member = _currentCharacters.back();
        if (i < _maxGateSpawnEffectsAtGate)
            member->GateUnrecruitEffect();
        member->GetHealthComponent()->ForceKill(CharacterKillType::Disappeared);
    }
    _isLossShown = wasLossShown;
    if (shouldShowEffect)
        _crowdCounter->ShowChangeCrowdCountEffect(-count);
}

// Works out where the lead would have to be for the member to stand in its slot: a member at z 20
// with a slot offset of -2 needs the lead at 22. A lead that is already further on is left alone,
// so this cannot pull the crowd back.
void LevelMultiplicatorCrowdController::BringLeadUpTo(const RunningCharacter& member) {
    const float z = member.Object().Position().z - member.GetCharacterMovingController()->PositionOfCenter().z;
    if (IsMember(member) && z > _crowdLead->Position().z)
        _crowdLead->SetPosition(VectorUtills::SetZ(_crowdLead->Position(), z));
}

void LevelMultiplicatorCrowdController::SetFightMode(bool isActive) {
    _level->GetCameraController()->SetNewCameraInfo(isActive ? CameraTypes::Fight : CameraTypes::Crowd);
    // A change of preset forgets the distance that keeps a large crowd in view.
    PullCameraBack();
}

// Steering is off while unite mode is on. Leaving the mode switches steering on again, whatever
// SetActive was last told.
void LevelMultiplicatorCrowdController::SetUniteMode(bool isActive) {
    _isUniteMode = isActive;
    _isActive = !isActive;
    _crowdCounter->SetUniteMode(isActive, MemberCount());
    _level->GetCameraController()->SetNewCameraInfo(isActive ? CameraTypes::UniteMode : CameraTypes::Crowd);
}

// Stops the lead and the members on both changes, so that no velocity from before is carried into
// the new state.
void LevelMultiplicatorCrowdController::SetActive(bool isActive) {
    StopCharacters();
    _isActive = isActive;
}

void LevelMultiplicatorCrowdController::StopCharacters() {
    StopMembers();
    MoveCrowdLead(MoveInfo::Stop());
}

void LevelMultiplicatorCrowdController::MoveCrowd(const NewInputInfo& info) {
    // At a side speed of 0.45, a finger 10 pixels ahead asks for 4.5 sideways, which Steer
    // receives along with the forward speed.
    MoveInfo move = Steer(info, {info.RealDelta.x * _sideSpeedLead, 0, CurrentMoveSpeed() * _moveSpeedLead});
    MoveCrowdLead(move);

    // Read after MoveCrowdLead, which may have put the lead back on the border; members would
    // otherwise aim at the place it has just left.
    const Vector3 leadPosition = _crowdLead->Position();
    for (const Ref<RunningCharacter>& member : _currentCharacters) {
        // Replaces the lead's velocity for this member; the other values of the move stay as Steer
        // gave them.
        move.Velocity = GetCrowdVelocity(*member, leadPosition);
        member->GetCharacterMovingController()->Move(move);
    }
}

void LevelMultiplicatorCrowdController::CatchUp(float seconds) {
    SteeredCrowd::CatchUp(seconds);
    // Moves the lead by hand over the time to make up: a velocity of 6 over 0.5 seconds puts it 3
    // further on.
    _crowdLead->SetPosition(_crowdLead->Position() + _crowdLead->Velocity() * seconds);
    // Back within the road, as a step would put it.
    MoveCrowdLead({.Velocity = _crowdLead->Velocity()});
}

// Sets the velocity and then corrects the present position, not the one that the velocity will
// lead to. The two borders leave some slack: with a half width of 5, a lead at 5.3 is left alone,
// while one at 5.7 is past 5.5 and goes back to 5.
void LevelMultiplicatorCrowdController::MoveCrowdLead(const MoveInfo& moveInfo) {
    _crowdLead->SetVelocity(moveInfo.Velocity);
    const Vector3 position = _crowdLead->Position();
    if (_bordersPhantom.IsOutside(position.x))
        _crowdLead->SetPosition(VectorUtills::SetX(position, _borders.Clamp(position.x)));
}

// Takes the direction from the slot but the speed from the distance to the lead. At a crowd speed
// of 5, a member 0.5 from the lead gets 2.5, and from a distance of 2 onwards it gets 10, before
// the limit at the end. Also updates the member's IsStuck, which IsBlocked reads for others.
Vector3 LevelMultiplicatorCrowdController::GetCrowdVelocity(RunningCharacter& member, Vector3 leadPosition) const {
    const Vector3 position = member.Object().Position();
    const Vector3 toLead = leadPosition - position;
    const Vector3 toSlot = toLead + member.GetCharacterMovingController()->PositionOfCenter();
    const Vector3 direction = Normalized(toSlot);
    member.IsStuck = IsBlocked(position, direction);

    Vector3 velocity = direction * _speedCrowd * std::min(glm::length(toLead), FullSpeedDistance);
    // A stuck member loses its sideways speed alone and can still run forwards. For the others, x
    // is worked out anew with the side speed, in place of the value from the line above.
    velocity.x =
        member.IsStuck ? 0 : direction.x * _sideSpeedCrowd * std::min(std::abs(toLead.x), FullSideSpeedDistance);
    // Nobody runs past their slot within one step.
    return ClampLength(velocity, glm::length(toSlot) / Time::FixedDelta());
}

// A wall in the way blocks at once. A character in the way blocks only if it is stuck itself, so
// being stuck passes back through a row of members, while one that is free to move holds nobody
// up. Its flag may date from this step or the last, depending on the order of the members.
bool LevelMultiplicatorCrowdController::IsBlocked(Vector3 position, Vector3 direction) const {
    const Ray way{position + Axis::Up * _raycastHeight, direction};
    if (Physics::Raycast(way, _raycastDistance, _hitWallLayers))
        return true;
    const std::optional<RaycastHit> hit = Physics::Raycast(way, _raycastDistance, _hitCharacterLayers);
    const Ref<RunningCharacter> other =
        hit ? hit->HitCollider->Object().GetComponentInParent<RunningCharacter>() : nullptr;
    return other && other->IsStuck;
}

}  // namespace throng
