/*
 * Declares the registration call for the camera components, with the registry only
 * forward-declared.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterCameraRigTypes(TypeRegistry& types);

}  // namespace throng
