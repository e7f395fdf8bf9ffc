#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"

namespace throng {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace throng
