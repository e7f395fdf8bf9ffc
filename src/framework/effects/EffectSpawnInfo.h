#pragma once

#include "engine/data/Fields.h"
#include "framework/core/pools/OptimizedPoolContainer.h"

namespace throng {

class ParticleSystem;

enum class PoolType { Default, Optimized };

/// Which particle system to copy, and how the copy is placed, pooled and timed.
struct EffectSpawnInfo {
    /// A template, or a particle system that is placed in the scene where its copies should play.
    Ref<ParticleSystem> SourceEffect;
    bool UseSourceTransform = true;  ///< When off, the copy does not follow what spawned it.
    float ScaleMultiplier = 1;
    throng::PoolType PoolType = throng::PoolType::Default;
    throng::OptimizedPoolTargetType OptimizedPoolTargetType = throng::OptimizedPoolTargetType::Default;
    bool ShouldAutoDestroy = true;
    float LifeTime = 5;
    bool IsUnscaled = false;

    void Describe(Fields& fields);
};

}  // namespace throng
