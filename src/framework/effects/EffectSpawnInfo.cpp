/*
 * Describes the settings of a spawned effect and checks that its timing makes sense.
 */
#include "framework/effects/EffectSpawnInfo.h"

#include "engine/particles/ParticleSystem.h"

namespace throng {

void EffectSpawnInfo::Describe(Fields& fields) {
    fields("sourceEffect", SourceEffect);
    fields("useSourceTransform", UseSourceTransform);
    fields("scaleMultiplier", ScaleMultiplier);
    fields("poolType", PoolType);
    fields("optimizedPoolTargetType", OptimizedPoolTargetType);
    fields("shouldAutoDestroy", ShouldAutoDestroy);
    fields("lifeTime", LifeTime);
    fields("isUnscaled", IsUnscaled);
    // A LifeTime of 0 passes when ShouldAutoDestroy is off and fails when it is on.
    fields.Require(!ShouldAutoDestroy || LifeTime > 0, "an effect that returns by itself needs a lifeTime above 0",
                   "lifeTime");
}

}  // namespace throng
