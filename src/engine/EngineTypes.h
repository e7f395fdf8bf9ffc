#pragma once

namespace throng {

class TypeRegistry;

/// Makes every type of the engine layer known to data files.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace throng
