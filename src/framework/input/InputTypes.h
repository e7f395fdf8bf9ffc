/*
 * Lets callers register the input types without including their headers.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace throng
