/*
 * Drives a crowd whose members share one velocity. MoveCrowd eases the forward speed and hands the
 * same move to the whole list. One member near the middle is kept as the follow character, which
 * stands in for the centre once the list is empty; when it dies, another is chosen.
 */
#include "game/crowd/LevelCrowdController.h"

#include "engine/scene/Time.h"
#include "framework/input/CommonInputReader.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/RunningCharacter.h"

namespace throng {

void LevelCrowdController::Describe(Fields& fields) {
    SteeredCrowd::Describe(fields);
    fields("sideSpeed", _sideSpeed);
}

void LevelCrowdController::Initialize() {
    SteeredCrowd::Initialize();
    ChooseFollowCharacter();
}

void LevelCrowdController::RecruitCharacter(RunningCharacter& character, bool isInitialize) {
    if (CanJoin(character, isInitialize))
        AddMember(character, isInitialize);
}

void LevelCrowdController::MoveCrowd(const NewInputInfo& info) {
    MoveInfo move = Steer(info, {info.RealDelta.x * _sideSpeed, 0, CurrentMoveSpeed()});
    // The side speed follows the finger at once, while the forward speed is eased and carries over
    // between steps: at an acceleration of 10 and a step of 0.02 it changes by at most 0.2.
    const float acceleration = move.IsSlowDowning ? _moveSettings.StopAcceleration : _moveSettings.MovingAcceleration;
    _forwardSpeed = MoveTowards(_forwardSpeed, move.Velocity.z, acceleration * Time::FixedDelta());
    move.Velocity.z = _forwardSpeed;
    for (const Ref<RunningCharacter>& member : _currentCharacters)
        member->GetCharacterMovingController()->Move(move);
}

Vector3 LevelCrowdController::CenterWhenEmpty() const {
    return _currentFollowCharacter ? _currentFollowCharacter->Object().Position() : SteeredCrowd::CenterWhenEmpty();
}

void LevelCrowdController::ChooseFollowCharacter() {
    _currentFollowCharacter = nullptr;
    const std::optional<Vector3> mean = MeanMemberPosition();
    if (!mean)
        return;
    // Compares sideways distance alone: with members at x 0, 1 and 5 the mean is 2, so the one at
    // 1 is taken.
    _currentFollowCharacter = std::ranges::min(_currentCharacters, {}, [&](const Ref<RunningCharacter>& member) {
        return std::abs(member->Object().Position().x - mean->x);
    });
    _currentFollowCharacter->OnCharacterKilled += Bind(this, &LevelCrowdController::OnFollowCharacterKilled);
}

void LevelCrowdController::OnFollowCharacterKilled(RunningCharacter& character) {
    // Unsubscribes before choosing again, so that the handler does not stay on the dead character.
    character.OnCharacterKilled -= Bind(this, &LevelCrowdController::OnFollowCharacterKilled);
    ChooseFollowCharacter();
}

}  // namespace throng
