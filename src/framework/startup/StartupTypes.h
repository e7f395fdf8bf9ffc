/*
 * Declares the function that adds the startup classes to a TypeRegistry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterStartupTypes(TypeRegistry& types);

}  // namespace throng
