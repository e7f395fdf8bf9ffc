#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/physics/PhysicsTypes.h"

namespace throng {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace throng
