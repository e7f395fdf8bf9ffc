/*
 * Declares the function that adds the level UI types to a registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterLevelUiTypes(TypeRegistry& types);

}  // namespace throng
