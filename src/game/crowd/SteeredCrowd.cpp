/*
 * Steers a crowd from drag input: a drag event moves it directly, and while no finger is down each
 * fixed step keeps a boosted crowd running or holds an unboosted one still. Members join through
 * AddMember and leave through UnRecruitCharacter, which hook and unhook the same two character
 * events and refresh the counter and camera. Deaths pass through OnCharacterKilled, which feeds
 * the loss display before the member is removed. Initialize hooks the input and Dispose unhooks
 * it, while StartMatch replaces the neutral look of the start characters with the player's.
 */
#include "game/crowd/SteeredCrowd.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "framework/camera/CameraController.h"
#include "framework/core/math/VectorUtills.h"
#include "framework/core/time/DelayManager.h"
#include "framework/idle/IdleConfig.h"
#include "framework/idle/IdleController.h"
#include "framework/input/CommonInputReader.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/contacts/ChartacterCollisionState.h"
#include "game/hud/CrowdCounter.h"
#include "game/level/LevelBase.h"

namespace throng {

namespace {

/// The "Speed" card's value that stands for one metre a second.
constexpr float SpeedCardUnit = 50;

}  // namespace

void SteeredCrowd::Describe(Fields& fields) {
    CrowdBase::Describe(fields);
    fields("boostMovingSpeed", _boostMovingSpeed);
    fields.Require(_boostMovingSpeed > 0,
                   "boostMovingSpeed must be above 0, or a boost would stop the crowd or turn it back",
                   "boostMovingSpeed");
    fields("moveSettings", _moveSettings);
    fields("cameraOffsetPerCharacter", _cameraOffsetPerCharacter);
    _recruitFeedback.Describe(fields);
    _lossFeedback.Describe(fields);
}

void SteeredCrowd::Initialize() {
    CrowdBase::Initialize();
    _crowdInputReader->Initialize();
    _crowdInputReader->OnDrag += Bind(this, &SteeredCrowd::OnDrag);
    _crowdInputReader->OnPointerUpEvent += Bind(this, &SteeredCrowd::OnPointerUp);
    RefreshDefaultMovingSpeed();
    SwitchBoostActivity(false);

    for (const Ref<RunningCharacter>& character : _startCharacters)
        RecruitCharacter(*character, /*isInitialize=*/true);
    // The level initialises them after this, which would undo the look.
    _neutralLook = DelayManager::Instance()->ExecuteInOneFrame(
        Bind(this, [this] { ApplyStartCharactersTeam(CharacterTeam::None); }));
    SetIsNeedCenterUpdate(true);
}

void SteeredCrowd::Dispose() {
    CrowdBase::Dispose();
    SetIsNeedCenterUpdate(false);
    _crowdInputReader->Dispose();
    _crowdInputReader->OnDrag.RemoveOwner(*this);
    _crowdInputReader->OnPointerUpEvent.RemoveOwner(*this);
    _recruitFeedback.Stop();
    _lossFeedback.Stop();
    _neutralLook.Stop();
}

// The speed card is read again here, so a value changed since Initialize takes effect. The delayed
// neutral look is stopped before the player look is applied, or it could still run afterwards and
// overwrite it.
void SteeredCrowd::StartMatch() {
    CrowdBase::StartMatch();
    RecalculateCrowdCapacity();
    RefreshDefaultMovingSpeed();
    _neutralLook.Stop();
    ApplyStartCharactersTeam(CharacterTeam::Player);
}

void SteeredCrowd::ApplyStartCharactersTeam(CharacterTeam team) {
    for (const Ref<RunningCharacter>& character : _startCharacters)
        character->GetCharacterAnimatorController()->ApplyTeam(team);
}

bool SteeredCrowd::CanJoin(const RunningCharacter& character, bool isInitialize) const {
    // Start characters join before the level has given them their health.
    const bool isLiving = isInitialize || character.GetHealthComponent()->IsAlive();
    return isLiving && !character.IsFinished() && !IsMember(character);
}

void SteeredCrowd::AddMember(RunningCharacter& character, bool isInitialize) {
    // The character is listed before its team changes, because that change can recruit the figures
    // it touches and so run this method again from within.
    _currentCharacters.emplace_back(character);
    character.OnCharacterKilled += Bind(this, &SteeredCrowd::OnCharacterKilled);
    // Before the change of team, at which a recruit passes on the figures that it is touching.
    character.OnRecruitNewCharacter += Bind(this, &SteeredCrowd::OnRecruitNewCharacter);
    RecalculateCrowdCapacity();
    character.SetCharacterTeam(CharacterTeam::Player);
    character.GetCharacterMovingController()->SetShouldCorrectTransformPositionByOffset(true);
    if (!isInitialize)
        _recruitFeedback.Play();
}

// A character that is not a member is ignored, so a second removal neither changes the count nor
// announces an empty crowd again.
void SteeredCrowd::UnRecruitCharacter(RunningCharacter& character, bool shouldChangeTeam) {
    if (!IsMember(character))
        return;
    character.OnRecruitNewCharacter -= Bind(this, &SteeredCrowd::OnRecruitNewCharacter);
    character.OnCharacterKilled -= Bind(this, &SteeredCrowd::OnCharacterKilled);
    CrowdBase::UnRecruitCharacter(character, shouldChangeTeam);
    std::erase(_currentCharacters, Ref<RunningCharacter>(character));
    if (_currentCharacters.empty()) {
        // The level ends with the last member: what the last go took is shown now, or never.
        _lossFeedback.Show(*_crowdCounter);
        OnCrowdEmptiedInvoke();
    }
    // Comes after the loss is shown and the empty crowd is announced, since it hides the counter
    // when nobody is left.
    RecalculateCrowdCapacity();
    if (shouldChangeTeam)
        character.SetCharacterTeam(CharacterTeam::None);
}

void SteeredCrowd::OnCharacterKilled(RunningCharacter& character) {
    // Counted before the removal, because removing the last member shows the gathered losses at
    // once. With four pending, the last death makes five and "-5" is shown.
    if (!_isLossShown)
        _lossFeedback.Count();
    UnRecruitCharacter(character, /*shouldChangeTeam=*/true);
}

void SteeredCrowd::RecalculateCrowdCapacity() {
    _crowdCounter->SetCount(MemberCount());
    if (_currentCharacters.empty())
        _crowdCounter->Hide();
    PullCameraBack();
}

void SteeredCrowd::PullCameraBack() {
    // The offset is worked out afresh from the whole member count, not added to the previous one:
    // 20 members at 0.05 each give 1, and 10 give 0.5. Without a current level there is no camera
    // to move.
    if (const Ref<LevelBase> level = LevelBase::Current()) {
        level->GetCameraController()->SetAdditionalPositionOffset(_cameraOffsetPerCharacter *
                                                                  static_cast<float>(MemberCount()));
    }
}

void SteeredCrowd::SwitchBoostActivity(bool isActive) {
    for (const Ref<RunningCharacter>& member : _currentCharacters)
        member->SetCharacterCollision(isActive ? ChartacterCollisionState::Tank : ChartacterCollisionState::Default);
    _isAutoRun = isActive;
    RefreshCurrentMovingSpeed();
    // A crowd under a finger keeps its motion through the switch. Otherwise it is stopped here,
    // and if the boost has just begun, the next fixed step sets it running, provided it is
    // steerable.
    if (!_crowdInputReader->IsDrag())
        StopCharacters();
}

void SteeredCrowd::RefreshDefaultMovingSpeed() {
    _defaultMovingSpeed = IdleController::Instance().GetIdleInfo(IdleTypes::Speed).modificator;
    RefreshCurrentMovingSpeed();
}

void SteeredCrowd::RefreshCurrentMovingSpeed() {
    // The default and boost speeds stay in card units and only this result is in metres a second:
    // a card value of 300 gives 6. It must be worked out again whenever either speed or the boost
    // state changes.
    _currentMoveSpeed = (_isAutoRun ? _boostMovingSpeed : _defaultMovingSpeed) / SpeedCardUnit;
}

void SteeredCrowd::Update() {
    // The centre is renewed before the movement event goes out, so listeners that read it get this
    // frame's value.
    _centerOfCrowd = MeanMemberPosition().value_or(CenterWhenEmpty());
    OnCrowdMovingInvoke();
    CrowdBase::Update();
    if (IsNeedCenterUpdate())
        UpdateCenterPoint();
    _lossFeedback.Update(*_crowdCounter, Time::Delta());
}

void SteeredCrowd::FixedUpdate() {
    if (IsSteerable() && !_crowdInputReader->IsDrag()) {
        // With no finger down, a boosted crowd is moved with an empty input, while any other is
        // stopped again at each step.
        if (_isAutoRun)
            MoveCrowd({});
        else
            StopMembers();
    }
    CheckGround();
}

void SteeredCrowd::OnDrag(const NewInputInfo& info) {
    if (IsSteerable() && !_currentCharacters.empty())
        MoveCrowd(info);
}

void SteeredCrowd::OnPointerUp() {
    // Lifting the finger does not stop a boosted crowd, which runs without one.
    if (!IsSteerable() || _isAutoRun)
        return;
    // The steps lag the frames by up to one: the finger was down for that time too, and a swipe that lifts would
    // otherwise carry less or more by where the steps happened to fall.
    const float owed = Time::IsInPhysicsStep() ? 0 : Time::Unsimulated() - Time::Delta();
    // The catch-up uses the velocities that the bodies still have, so it has to come before the
    // stop. Nothing is owed when the event arrives inside a physics step, or when the difference
    // is zero or less.
    if (owed > 0)
        CatchUp(owed);
    StopCharacters();
}

void SteeredCrowd::CatchUp(float seconds) {
    for (const Ref<RunningCharacter>& member : _currentCharacters) {
        const Ref<Rigidbody> body = member->GetCharacterMovingController()->MovingRigidbody();
        // At 6 metres a second, 0.01 seconds moves a body 0.06 metres. Kinematic bodies are left
        // where they are.
        if (!body->IsKinematic())
            body->SetPosition(body->Position() + body->Velocity() * seconds);
    }
}

MoveInfo SteeredCrowd::Steer(const NewInputInfo& info, Vector3 velocity) {
    // The fixed forward part of 1 keeps the control point from ever facing backwards: a sideways
    // delta of 1 turns it 45 degrees, and larger ones only approach 90.
    _controlPoint->SetRotation(LookRotation({info.FrameDelta.x, 0, 1}));
    MoveInfo move{.Velocity = velocity, .IsSlowDowning = VectorUtills::IsEquals(velocity, Vector3())};
    // A zero velocity has no direction to normalise, so the move is only marked as slowing down.
    if (!move.IsSlowDowning) {
        move.Forward = Normalized(velocity);
        // Only the facing is limited, not the velocity. A velocity of (3, 0, 4) normalises to
        // (0.6, 0, 0.8), and bounds of 0.3 make that (0.3, 0, 0.8), which is no longer of length
        // 1.
        move.Forward.x = Clamp(move.Forward.x, -_moveSettings.XForwardBounds, _moveSettings.XForwardBounds);
    }
    return move;
}

}  // namespace throng
