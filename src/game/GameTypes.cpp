#include "game/GameTypes.h"

namespace throng {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace throng
