/*
 * Declares the device layer's type registration, taking the registry by reference.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterDeviceTypes(TypeRegistry& types);

}  // namespace throng
