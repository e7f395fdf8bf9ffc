/*
 * Links a trigger collider to its collision controller, so that whoever touches the collider can
 * reach the character, and switches that collider on and off.
 */
#include "game/characters/contacts/RecruitTriggerEntity.h"

#include "engine/physics/Collider.h"
#include "game/characters/contacts/CharacterCollisionController.h"

namespace throng {

void RecruitTriggerEntity::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("characterCollisionController", _characterCollisionController);
    fields("triggerCollider", _triggerCollider);
}

void RecruitTriggerEntity::SwitchAvailability(bool isAvailable) {
    _triggerCollider->SetEnabled(isAvailable);
}

}  // namespace throng
