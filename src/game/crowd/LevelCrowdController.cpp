#include "game/crowd/LevelCrowdController.h"

#include "engine/scene/Time.h"
#include "framework/camera/CameraController.h"
#include "framework/core/math/VectorUtills.h"
#include "framework/core/time/DelayManager.h"
#include "framework/idle/IdleController.h"
#include "framework/input/CommonInputReader.h"
#include "framework/levels/GameContainer.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/hud/CrowdCounter.h"

namespace throng {

namespace {

constexpr float CardUnitsPerMetre = 50;

}  // namespace

void LevelCrowdController::Describe(Fields& fields) {
    CrowdBase::Describe(fields);
    fields("boostMovingSpeed", _boostMovingSpeed);
    fields("sideSpeed", _sideSpeed);
    fields("cameraOffsetPerCharacter", _cameraOffsetPerCharacter);
    fields("moveSettings", _moveSettings);
    _recruitFeedback.Describe(fields);
}

void LevelCrowdController::Initialize() {
    CrowdBase::Initialize();
    _crowdInputReader->Initialize();
    _crowdInputReader->OnDrag += Bind(this, &LevelCrowdController::OnDrag);
    _crowdInputReader->OnPointerUpEvent += Bind(this, &LevelCrowdController::OnPointerUp);

    for (const Ref<RunningCharacter>& character : _startCharacters)
        RecruitCharacter(*character, /*isInitialize=*/true);
    ChooseFollowCharacter();
    DelayManager::Instance()->ExecuteInOneFrame(Bind(this, [this] { ApplyStartCharactersTeam(CharacterTeam::None); }));

    RefreshDefaultMovingSpeed();
    SwitchBoostActivity(false);
    SetIsNeedCenterUpdate(true);
}

void LevelCrowdController::Dispose() {
    CrowdBase::Dispose();
    _crowdInputReader->Dispose();
    _crowdInputReader->OnDrag.RemoveOwner(*this);
    _crowdInputReader->OnPointerUpEvent.RemoveOwner(*this);
    SetIsNeedCenterUpdate(false);
    _recruitFeedback.Stop();
}

void LevelCrowdController::StartMatch() {
    CrowdBase::StartMatch();
    RefreshDefaultMovingSpeed();
    ApplyStartCharactersTeam(CharacterTeam::Player);
}

void LevelCrowdController::RecruitCharacter(RunningCharacter& character, bool isInitialize) {
    const bool isMember = std::ranges::find(_currentCharacters, Ref(character)) != _currentCharacters.end();
    // Start characters get their health only after they have joined.
    if (isMember || (!isInitialize && !character.GetHealthComponent()->IsAlive()))
        return;
    _currentCharacters.push_back(character);
    character.OnCharacterKilled += Bind(this, &LevelCrowdController::OnCharacterKilled);
    character.OnRecruitNewCharacter += Bind(this, &LevelCrowdController::OnRecruitNewCharacter);
    character.SetCharacterTeam(CharacterTeam::Player);
    character.GetCharacterMovingController()->SetShouldCorrectTransformPositionByOffset(true);
    RefreshCameraOffset();
    if (!isInitialize)
        _recruitFeedback.Play();
    _crowdCounter->SetCount(MemberCount());
}

void LevelCrowdController::UnRecruitCharacter(RunningCharacter& character, bool shouldChangeTeam) {
    CrowdBase::UnRecruitCharacter(character, shouldChangeTeam);
    std::erase(_currentCharacters, Ref(character));
    character.OnCharacterKilled -= Bind(this, &LevelCrowdController::OnCharacterKilled);
    character.OnRecruitNewCharacter -= Bind(this, &LevelCrowdController::OnRecruitNewCharacter);
    RefreshCameraOffset();
    if (shouldChangeTeam)
        character.SetCharacterTeam(CharacterTeam::None);
    if (_currentCharacters.empty())
        OnCrowdEmptiedInvoke();
    _crowdCounter->SetCount(MemberCount());
    if (_currentCharacters.empty())
        _crowdCounter->Hide();
}

void LevelCrowdController::SwitchBoostActivity(bool isActive) {
    for (const Ref<RunningCharacter>& member : _currentCharacters)
        member->SetCharacterCollision(isActive ? ChartacterCollisionState::Tank : ChartacterCollisionState::Default);
    _isAutoRun = isActive;
    RefreshCurrentMovingSpeed();
    if (!_crowdInputReader->IsDrag())
        StopCharacters();
}

void LevelCrowdController::StopCharacters() {
    for (const Ref<RunningCharacter>& member : _currentCharacters)
        member->GetCharacterMovingController()->Stop();
}

void LevelCrowdController::RefreshDefaultMovingSpeed() {
    _defaultMovingSpeed = IdleController::Instance().GetIdleInfo(IdleTypes::Speed).modificator;
    RefreshCurrentMovingSpeed();
}

void LevelCrowdController::RefreshCurrentMovingSpeed() {
    _currentMoveSpeed = (_isAutoRun ? _boostMovingSpeed : _defaultMovingSpeed) / CardUnitsPerMetre;
}

void LevelCrowdController::Update() {
    const Ref<SceneObject> stand = _currentFollowCharacter ? Ref(_currentFollowCharacter->Object()) : _controlPoint;
    _centerOfCrowd = MeanMemberPosition().value_or(stand->Position());
    OnCrowdMovingInvoke();
    CrowdBase::Update();
    if (IsNeedCenterUpdate())
        UpdateCenterPoint();
}

void LevelCrowdController::FixedUpdate() {
    if (!_crowdInputReader->IsDrag()) {
        if (_isAutoRun)
            MoveCrowd({});
        else
            StopCharacters();
    }
    // Backwards, since a member that falls leaves the list.
    for (int i = MemberCount() - 1; i >= 0; --i)
        _currentCharacters[i]->CheckGround();
}

void LevelCrowdController::OnDrag(const NewInputInfo& info) {
    if (!_currentCharacters.empty())
        MoveCrowd(info);
}

void LevelCrowdController::OnPointerUp() {
    if (!_isAutoRun)
        StopCharacters();
}

void LevelCrowdController::MoveCrowd(const NewInputInfo& info) {
    _controlPoint->SetRotation(LookRotation({info.FrameDelta.x, 0, 1}));
    const Vector3 target(info.RealDelta.x * _sideSpeed, 0, _currentMoveSpeed);
    const bool isSlowing = VectorUtills::IsEquals(target, Vector3());
    Vector3 facing = isSlowing ? Axis::Forward : Normalized(target);
    facing.x = Clamp(facing.x, -_moveSettings.XForwardBounds, _moveSettings.XForwardBounds);

    const float acceleration = isSlowing ? _moveSettings.StopAcceleration : _moveSettings.MovingAcceleration;
    _currentVelocity = {target.x, 0, MoveTowards(_currentVelocity.z, target.z, acceleration * Time::FixedDelta())};
    for (const Ref<RunningCharacter>& member : _currentCharacters)
        member->GetCharacterMovingController()->Move({_currentVelocity, facing, isSlowing});
}

void LevelCrowdController::ChooseFollowCharacter() {
    _currentFollowCharacter = nullptr;
    const std::optional<Vector3> mean = MeanMemberPosition();
    if (!mean)
        return;
    _currentFollowCharacter = std::ranges::min(_currentCharacters, {}, [&](const Ref<RunningCharacter>& member) {
        return std::abs(member->Object().Position().x - mean->x);
    });
    _currentFollowCharacter->OnCharacterKilled += Bind(this, &LevelCrowdController::OnFollowCharacterKilled);
}

void LevelCrowdController::OnFollowCharacterKilled(RunningCharacter& character) {
    character.OnCharacterKilled -= Bind(this, &LevelCrowdController::OnFollowCharacterKilled);
    ChooseFollowCharacter();
}

void LevelCrowdController::RefreshCameraOffset() const {
    if (const Ref<CameraController> camera = GameContainer::Instance()->GetCameraController())
        camera->SetAdditionalPositionOffset(_cameraOffsetPerCharacter * static_cast<float>(MemberCount()));
}

void LevelCrowdController::ApplyStartCharactersTeam(CharacterTeam team) {
    for (const Ref<RunningCharacter>& character : _startCharacters)
        character->GetCharacterAnimatorController()->ApplyTeam(team);
}

}  // namespace throng
