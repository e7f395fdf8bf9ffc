/*
 * Declares the one call that registers the canvas's component types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);

}  // namespace throng
