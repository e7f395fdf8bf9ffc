/*
 * Declares the function that registers the chest room's types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterChestsTypes(TypeRegistry& types);

}  // namespace throng
