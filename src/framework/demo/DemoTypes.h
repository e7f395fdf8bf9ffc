/*
 * Declares the demo's type registration; the reference needs only a forward-declared registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterDemoTypes(TypeRegistry& types);

}  // namespace throng
