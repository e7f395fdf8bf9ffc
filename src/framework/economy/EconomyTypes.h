/*
 * Declares the call that registers the economy's types with a registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterEconomyTypes(TypeRegistry& types);

}  // namespace throng
