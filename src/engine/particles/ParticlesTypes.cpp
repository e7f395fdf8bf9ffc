/*
 * Enters the particle system component into the type registry.
 */
#include "engine/particles/ParticlesTypes.h"

#include "engine/particles/ParticleSystem.h"

namespace throng {

void RegisterParticlesTypes(TypeRegistry& types) {
    types.Add<ParticleSystem>();
}

}  // namespace throng
