/*
 * Declares the function that adds the level types to a registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterLevelsTypes(TypeRegistry& types);

}  // namespace throng
