/*
 * Declares the registration against a forward-declared registry, which keeps this header light.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterIdleCardsTypes(TypeRegistry& types);

}  // namespace throng
