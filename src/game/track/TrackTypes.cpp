/*
 * Makes the track's component types known to a type registry in a single call. The types are
 * passed as template arguments, so a new component needs its header included here as well as its
 * name in the list.
 */
#include "game/track/TrackTypes.h"

#include "game/track/Destroyables.h"
#include "game/track/EnemyParty.h"
#include "game/track/Gate.h"
#include "game/track/StaticBatchingObject.h"
#include "game/track/TriggerBase.h"
#include "game/track/bullets/DirectionalBullet.h"
#include "game/track/obstacles/BoxingGlove.h"
#include "game/track/obstacles/Door.h"
#include "game/track/obstacles/Gun.h"
#include "game/track/obstacles/MovingPlatform.h"
#include "game/track/obstacles/MovingWall.h"
#include "game/track/obstacles/Pendulums.h"
#include "game/track/obstacles/SwitchableObctacle.h"
#include "game/track/triggers/BombTrigger.h"
#include "game/track/triggers/BonusTriggers.h"
#include "game/track/triggers/ButtonTriggers.h"
#include "game/track/triggers/DeathTrigger.h"
#include "game/track/triggers/FightCameraTrigger.h"
#include "game/track/triggers/JumpTrigger.h"
#include "game/track/triggers/ObjectsCleanerTrigger.h"
#include "game/track/triggers/SlipTrigger.h"

namespace throng {

void RegisterTrackTypes(TypeRegistry& types) {
    // LevelBoundComponent is not listed because its Begin and End are pure virtual, so no object
    // of it can exist; EnemyParty, which implements them, is. TriggerBase gives bodies to the
    // virtual methods it adds and is listed beside the triggers.
    types.Add<Gate, TriggerBase, ObjectsCleanerTrigger, ActivateButton, DestroyButton, BombTrigger, DeathTrigger,
              FightCameraTrigger, BonusTrigger, BoostTrigger, KeyCurrencyTrigger, MainCurrencyTrigger, JumpTrigger,
              SlipTrigger, SwitchableObctacle, BoxingGlove, MovingPlatform, Door, Pendulum, PendulumWithDelayed,
              MovingWall, Gun, DirectionalBullet, StaticBatchingObject, EnemyParty, CollisionDestroyableObject,
              DestroyableEntity>();
}

}  // namespace throng
