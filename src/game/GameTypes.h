#pragma once

namespace throng {

class TypeRegistry;

/// Makes every type of the game layer known to data files.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace throng
