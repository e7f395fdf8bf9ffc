/*
 * Lets callers register the animation types without including their headers.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace throng
