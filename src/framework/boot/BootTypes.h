/*
 * Declares the call that registers the boot types with a TypeRegistry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterBootTypes(TypeRegistry& types);

}  // namespace throng
