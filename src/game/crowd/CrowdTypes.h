/*
 * Declares the function that adds the crowd types to a registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterCrowdTypes(TypeRegistry& types);

}  // namespace throng
