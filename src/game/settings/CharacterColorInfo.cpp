/*
 * Names the fields under which a colour's data is stored. The slice, gate spawn and step effects
 * each have a pool entry beside them, which CharacterColorSettings uses to preload copies; the
 * other effects have none.
 */
#include "game/settings/CharacterColorInfo.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"

namespace throng {

void CharacterColorInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("color", Color);
    fields("landingParticle", LandingParticle);
    fields("sliceParticle", SliceParticle);
    fields("sliceParticlePool", SliceParticlePool);
    fields("gateSpawnParticle", GateSpawnParticle);
    fields("gateSpawnParticlePool", GateSpawnParticlePool);
    fields("stepParticle", StepParticle);
    fields("stepParticlePool", StepParticlePool);
    fields("mainMaterial", MainMaterial);
    fields("joinParticle", JoinParticle);
    fields("hitParticles", HitParticles);
    fields("getHitParticles", GetHitParticles);
}

}  // namespace throng
