/*
 * Holds one colour's entry in the character colour settings: the type that it is found by, the
 * colour itself, and the material and effects to match.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "framework/core/pools/PoolUtils.h"
#include "game/settings/CharacterColorType.h"

#include <vector>

namespace throng {

class Material;
class ParticleSystem;

/// Everything that has a character's colour: its material and its effects.
struct CharacterColorInfo {
    // The key of the entry. ColorByType returns the first match, so a second entry of the same
    // type is never found by it.
    CharacterColorType Type = CharacterColorType::Orange;
    throng::Color Color{0, 0, 0, 0};
    Ref<ParticleSystem> LandingParticle;
    Ref<ParticleSystem> SliceParticle;
    // Its PoolObject is filled in from the effect at preload.
    PoolInitializeInfo SliceParticlePool;
    Ref<ParticleSystem> GateSpawnParticle;
    PoolInitializeInfo GateSpawnParticlePool;
    Ref<ParticleSystem> StepParticle;
    PoolInitializeInfo StepParticlePool;
    Ref<Material> MainMaterial;
    Ref<ParticleSystem> JoinParticle;
    std::vector<Ref<ParticleSystem>> HitParticles;
    std::vector<Ref<ParticleSystem>> GetHitParticles;

    void Describe(Fields& fields);
};

}  // namespace throng
