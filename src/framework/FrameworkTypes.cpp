#include "framework/FrameworkTypes.h"

#include "framework/core/CoreTypes.h"
#include "framework/startup/StartupTypes.h"

namespace throng {

void RegisterFrameworkTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterStartupTypes(types);
}

}  // namespace throng
