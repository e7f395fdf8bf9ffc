#pragma once

namespace throng {

class TypeRegistry;

/// Makes every type of the framework layer known to data files.
void RegisterFrameworkTypes(TypeRegistry& types);

}  // namespace throng
