/*
 * Offers registration of the effect types through a merely forward-declared TypeRegistry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterEffectsTypes(TypeRegistry& types);

}  // namespace throng
