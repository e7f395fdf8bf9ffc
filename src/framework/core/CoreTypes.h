/*
 * Declares the function that registers the framework's core types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& types);

}  // namespace throng
