#include "framework/FrameworkTypes.h"

#include "framework/audio/AudioSystemTypes.h"
#include "framework/core/CoreTypes.h"
#include "framework/device/DeviceTypes.h"
#include "framework/startup/StartupTypes.h"

namespace throng {

void RegisterFrameworkTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterStartupTypes(types);
    RegisterAudioSystemTypes(types);
    RegisterDeviceTypes(types);
}

}  // namespace throng
