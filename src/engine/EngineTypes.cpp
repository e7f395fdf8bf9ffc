#include "engine/EngineTypes.h"

namespace throng {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace throng
