#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"

namespace throng {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
}

}  // namespace throng
