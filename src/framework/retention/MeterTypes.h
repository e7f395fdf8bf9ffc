/*
 * Declares the meter registration; a forward-declared registry is enough for a reference.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterMeterTypes(TypeRegistry& types);

}  // namespace throng
