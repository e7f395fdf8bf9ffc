#pragma once

namespace throng {

class TypeRegistry;

void RegisterSlicingTypes(TypeRegistry& types);

}  // namespace throng
