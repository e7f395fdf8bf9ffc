/*
 * Declares the function that adds the interface classes to a TypeRegistry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace throng
