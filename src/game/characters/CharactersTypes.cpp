/*
 * Makes the component classes of the characters known to a type registry in a single call. Whoever
 * sets up the registry needs just this function, and none of the headers of the classes behind it.
 */
#include "game/characters/CharactersTypes.h"

#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimationEventsHandler.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/contacts/CharacterCollisionController.h"
#include "game/characters/contacts/RecruitTriggerEntity.h"
#include "game/characters/looks/CharacterTeamController.h"
#include "game/characters/looks/CharacterVisualController.h"
#include "game/characters/looks/PlayerVisualControllerImplementation.h"
#include "game/characters/ragdoll/CharacterRagdollController.h"
#include "game/characters/ragdoll/CollisionEntity.h"
#include "game/characters/ragdoll/LocalCharacterSlicer.h"
#include "game/characters/roles/EnemySuicideController.h"
#include "game/characters/roles/HostileImplementations.h"
#include "game/characters/roles/PlayerImplementation.h"

namespace throng {

void RegisterCharactersTypes(TypeRegistry& types) {
    // Each class is named by itself: RunningCharacter stands beside its base CharacterBase, and
    // the enemy and boss roles have their own entries. A new character component that the registry
    // should know has to join this list, with its header above.
    types.Add<CharacterBase, RunningCharacter, HealthComponent, CharacterMovingController, CharacterAnimatorController,
              CharacterAnimationEventsHandler, CharacterCollisionController, RecruitTriggerEntity,
              CharacterTeamController, CharacterVisualController, PlayerVisualControllerImplementation, CollisionEntity,
              CharacterRagdollController, LocalCharacterSlicer, PlayerImplementation, EnemyImplementation,
              BossImplementation, EnemySuicideController>();
}

}  // namespace throng
