/*
 * Answers a press by the player's team. The base button first switches off its own objects and
 * plays its animation, then the derived button works through its list, activating obstacles or
 * hiding props. Empty entries in either list are passed over.
 */
#include "game/track/triggers/ButtonTriggers.h"

#include "engine/animation/Animator.h"
#include "game/track/Destroyables.h"
#include "game/track/obstacles/ObstacleBase.h"

namespace throng {

void ButtonTriggerBase::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("animator", _animator);
    fields("triggerObjects", _triggerObjects);
}

void ButtonTriggerBase::PlayerTeamTrigger(RunningCharacter& character) {
    TriggerBase::PlayerTeamTrigger(character);
    _triggerObjects.SwitchActivity(false);
    // The animator is optional, and a button without one still works.
    if (_animator)
        _animator->SetTrigger("Collide");
}

void ActivateButton::Describe(Fields& fields) {
    ButtonTriggerBase::Describe(fields);
    fields("obstacles", _obstacles);
}

void ActivateButton::PlayerTeamTrigger(RunningCharacter& character) {
    ButtonTriggerBase::PlayerTeamTrigger(character);
    for (const Ref<ObstacleBase>& obstacle : _obstacles) {
        // Goes through TryActivate, so an obstacle that is already active, perhaps through another
        // button listing it, is not set off again.
        if (obstacle)
            obstacle->TryActivate();
    }
}

void DestroyButton::Describe(Fields& fields) {
    ButtonTriggerBase::Describe(fields);
    fields("destroyableObjects", _destroyableObjects);
}

void DestroyButton::PlayerTeamTrigger(RunningCharacter& character) {
    ButtonTriggerBase::PlayerTeamTrigger(character);
    for (const Ref<CollisionDestroyableObject>& prop : _destroyableObjects) {
        if (prop)
            prop->Hide();
    }
}

}  // namespace throng
