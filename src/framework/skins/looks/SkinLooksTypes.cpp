/*
 * Adds the look and skin controller classes to the type registry in one call. The element structs
 * are not listed; their looks describe them as fields.
 */
#include "framework/skins/looks/SkinLooksTypes.h"

#include "framework/skins/looks/CharacterMeshRendererSkinController.h"
#include "framework/skins/looks/CharacterObjectsSkinController.h"
#include "framework/skins/looks/CharacterSkinController.h"
#include "framework/skins/looks/SkinLooks.h"

namespace throng {

void RegisterSkinLooksTypes(TypeRegistry& types) {
    types.Add<ObjectSkinInfo, RendererSkinInfo, CharacterSkinController, CharacterMeshRendererSkinController,
              CharacterObjectsSkinController>();
}

}  // namespace throng
