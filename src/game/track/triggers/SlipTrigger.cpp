/*
 * Supplies the slip animation and a curve bent beside the model for the movement that
 * MovementTriggerBase runs.
 */
#include "game/track/triggers/SlipTrigger.h"

#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"

namespace throng {

void SlipTrigger::Describe(Fields& fields) {
    MovementTriggerBase::Describe(fields);
    fields("middlePointDistance", _middlePointDistance);
}

void SlipTrigger::SetAnimation(bool isActive, RunningCharacter& character) {
    character.GetCharacterAnimatorController()->SetSlip(isActive);
}

void SlipTrigger::RecalculateBezierPoints(Vector3 source) {
    // The base goes first, because Point3 is read below and Point2 replaced.
    MovementTriggerBase::RecalculateBezierPoints(source);
    const Vector3 model = _modelPoint->Position();
    const Vector3 side = Normalized(glm::cross(_bezierData.Point3->Position() - source, Axis::Up));
    // The sign puts the bend on the model's side of the line from source to Point3; a model
    // exactly on the line counts as positive.
    const float bend = glm::dot(side, model - source) >= 0 ? _middlePointDistance : -_middlePointDistance;
    _bezierData.Point2->SetPosition({source.x, source.y, (model + side * bend).z});
}

}  // namespace throng
