/*
 * Declares the registration of the startup types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterGameStartupTypes(TypeRegistry& types);

}  // namespace throng
