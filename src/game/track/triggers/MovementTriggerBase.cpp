#include "game/track/triggers/MovementTriggerBase.h"

#include "framework/core/math/VectorUtills.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"

namespace throng {

namespace {

/// A little more than the whole curve, so that the last sample is its very end.
constexpr float SampledShare = 1.1f;

}  // namespace

void MovementTriggerBase::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("bezierData", _bezierData);
    fields("modelPoint", _modelPoint);
    fields("finalPointDistanceFromModel", _finalPointDistanceFromModel);
    fields("moveTime", _moveTime);
    fields("animationSpeedParameterValue", _animationSpeedParameterValue);
}

void MovementTriggerBase::PlayerTeamTrigger(RunningCharacter& character) {
    TriggerBase::PlayerTeamTrigger(character);
    if (std::ranges::find(_moves, Ref(character), &Move::Character) == _moves.end())
        Setup(character);
}

void MovementTriggerBase::Update() {
    // A path that an enemy's attack has replaced never calls back.
    std::erase_if(_moves, [](const Move& move) { return !move.Character; });
    const auto isDropped = [](const Move& move) { return !move.Path.IsActive(); };
    for (auto move = std::ranges::find_if(_moves, isDropped); move != _moves.end();
         move = std::ranges::find_if(_moves, isDropped))
        FinishMove(*move->Character);
}

void MovementTriggerBase::CurrentLevelOnOnLevelDisposed() {
    TriggerBase::CurrentLevelOnOnLevelDisposed();
    for (const Move& move : std::exchange(_moves, {}))
        move.Path.Kill();
}

void MovementTriggerBase::Setup(RunningCharacter& character) {
    RecalculateBezierPoints(character.Object().Position());
    character.PlayStarEffect();
    character.SwitchCharacterAvailability(false, CharacterActivityType::Move);

    const Ref<RunningCharacter> traveller = character;
    const Tween path = character.GetCharacterMovingController()->MovePath(
        BezierUtils::GetPoints(_bezierData, SampledShare), _moveTime,
        Bind(this, [this, traveller] { FinishMove(*traveller); }), _animationSpeedParameterValue, Ease::Linear,
        ShouldLookForward());
    _moves.push_back({traveller, path});
    SetAnimation(true, character);
}

void MovementTriggerBase::FinishMove(RunningCharacter& character) {
    std::erase_if(_moves, [&](const Move& move) { return move.Character == Ref(character); });
    character.StopStarEffect();
    // One who has crossed the finish line on the way is the finish's to move.
    if (character.GetHealthComponent()->IsAlive() && !character.IsFinished())
        character.SwitchCharacterAvailability(true, CharacterActivityType::Move);
    SetAnimation(false, character);
    // The lead stands still while the finger is up, and would draw a jumper back into the pit that it has cleared.
    if (const auto crowd = LevelMultiplicatorCrowdController::Current())
        crowd->BringLeadUpTo(character);
}

void MovementTriggerBase::RecalculateBezierPoints(Vector3 source) {
    const Vector3 model = _modelPoint->Position();
    const Vector3 forward = _modelPoint->Forward();
    const float side = glm::dot(forward, model - _bezierData.Point1->Position()) >= 0 ? 1 : -1;
    const Vector3 landing = model + forward * side * _finalPointDistanceFromModel;

    _bezierData.Point1->SetPosition(source);
    _bezierData.Point2->SetPosition(VectorUtills::SetX(_bezierData.Point2->Position(), source.x));
    _bezierData.Point3->SetPosition({source.x, source.y, landing.z});
}

}  // namespace throng
