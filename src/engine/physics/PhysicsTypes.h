/*
 * Declares the call that registers the physics types, with TypeRegistry only forward-declared.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace throng
