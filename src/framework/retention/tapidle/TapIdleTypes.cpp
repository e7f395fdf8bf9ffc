/*
 * Adds the tap-idle config, card panel, card and level controllers to the type registry in a
 * single call. A new class of this feature that has to be found through the registry belongs in
 * the same list.
 */
#include "framework/retention/tapidle/TapIdleTypes.h"

#include "framework/retention/tapidle/CommonIdlerLevelAddMoneyController.h"
#include "framework/retention/tapidle/CommonIdlerLevelInputController.h"
#include "framework/retention/tapidle/IdleProgressionConfig.h"
#include "framework/retention/tapidle/IdleProgressionUiController.h"
#include "framework/retention/tapidle/IdleProgressionUiElement.h"

namespace throng {

void RegisterTapIdleTypes(TypeRegistry& types) {
    types.Add<Idle::IdleProgressionConfig, Idle::IdleProgressionConfigInfoBase, Idle::IdleProgressionUiController,
              Idle::IdleProgressionUiElement, Idle::CommonIdlerLevelInputController,
              Idle::CommonIdlerLevelAddMoneyController>();
}

}  // namespace throng
