/*
 * Declares the retention registration; a forward-declared registry is enough for a reference.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterRetentionTypes(TypeRegistry& types);

}  // namespace throng
