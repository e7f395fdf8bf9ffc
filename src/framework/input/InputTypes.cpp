/*
 * Hands the touch area, the drag reader and the two event bus listeners to the given registry
 * together.
 */
#include "framework/input/InputTypes.h"

#include "framework/input/ButtonPointerListener.h"
#include "framework/input/CommonInputReader.h"
#include "framework/input/EventBusListeners.h"

namespace throng {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<ButtonPointerListener, ButtonClickListener, StateAnimatorListener, CommonInputReader>();
}

}  // namespace throng
