/*
 * Declares the call that registers the HUD's component types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterHudTypes(TypeRegistry& types);

}  // namespace throng
