/*
 * Declares the registration entry point; a forward declaration of TypeRegistry suffices.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterFinishesTypes(TypeRegistry& types);

}  // namespace throng
