#pragma once

namespace throng {

class TypeRegistry;

/// The engine calls this itself.
void RegisterSceneTypes(TypeRegistry& types);

}  // namespace throng
