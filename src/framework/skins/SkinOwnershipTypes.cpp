/*
 * Makes the skin configuration asset type known to the type registry.
 */
#include "framework/skins/SkinOwnershipTypes.h"

#include "framework/skins/SkinsResourcesConfig.h"

namespace throng {

void RegisterSkinOwnershipTypes(TypeRegistry& types) {
    types.Add<SkinsResourcesConfig>();
}

}  // namespace throng
