/*
 * Declares the call that adds the drawing types and importers to a registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace throng
