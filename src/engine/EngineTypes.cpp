/*
 * Passes one registry to the registering function of each engine folder in turn, so a new type is
 * added in its own folder, and only a new folder needs another call here.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/particles/ParticlesTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/samples/SamplesTypes.h"
#include "engine/slicing/SlicingTypes.h"

namespace throng {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterParticlesTypes(types);
    RegisterCanvasTypes(types);
    RegisterSlicingTypes(types);
    RegisterAudioTypes(types);
    RegisterSamplesTypes(types);
}

}  // namespace throng
