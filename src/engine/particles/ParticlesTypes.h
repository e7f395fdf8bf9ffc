/*
 * Declares the function that registers the particle component type.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterParticlesTypes(TypeRegistry& types);

}  // namespace throng
