/*
 * Declares the call that adds the screen types to a registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterGameScreensTypes(TypeRegistry& types);

}  // namespace throng
