/*
 * Adds the four idle card types in one call, sparing the caller their headers.
 */
#include "framework/idle/IdleCardsTypes.h"

#include "framework/idle/IdleConfig.h"
#include "framework/idle/IdlePopUp.h"
#include "framework/idle/IdleUi.h"

namespace throng {

void RegisterIdleCardsTypes(TypeRegistry& types) {
    types.Add<IdleConfig, IdlePopUp, IdleCardUi, IdleUi>();
}

}  // namespace throng
