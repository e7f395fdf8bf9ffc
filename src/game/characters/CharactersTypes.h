/*
 * Declares the call that adds the character components to a TypeRegistry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterCharactersTypes(TypeRegistry& types);

}  // namespace throng
