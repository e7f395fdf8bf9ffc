/*
 * Declares the function that registers the skin configuration asset type.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterSkinOwnershipTypes(TypeRegistry& types);

}  // namespace throng
