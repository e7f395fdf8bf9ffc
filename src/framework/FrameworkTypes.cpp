#include "framework/FrameworkTypes.h"

namespace throng {

void RegisterFrameworkTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace throng
