/*
 * Declares the SDK type registration, for which a forward-declared registry is enough.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterSdkTypes(TypeRegistry& types);

}  // namespace throng
