/*
 * Adds the chest room's settings asset, key row and chest components to the type registry that the
 * caller passes in, all in one call.
 */
#include "framework/chests/ChestsTypes.h"

#include "framework/chests/ChestRoomElement3d.h"
#include "framework/chests/ChestRoomElementBase.h"
#include "framework/chests/ChestRoomElementImplementationBase.h"
#include "framework/chests/ChestRoomScreenBase.h"
#include "framework/chests/ChestRoomSettings.h"
#include "framework/chests/KeysRow.h"

namespace throng {

void RegisterChestsTypes(TypeRegistry& types) {
    types.Add<ChestRoomSettings, KeysRow, ChestRoomElementBase, ChestRoomElement3d,
              ChestRoomElementImplementationBase>();
}

}  // namespace throng
