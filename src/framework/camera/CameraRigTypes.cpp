/*
 * Registers the camera rig and its test component with a type registry in one call.
 */
#include "framework/camera/CameraRigTypes.h"

#include "framework/camera/CameraController.h"
#include "framework/camera/CameraTestController.h"

namespace throng {

void RegisterCameraRigTypes(TypeRegistry& types) {
    types.Add<CameraController, CommonCamera::Example::CameraTestController>();
}

}  // namespace throng
