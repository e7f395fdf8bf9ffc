/*
 * Declares the call that adds the sample types to a registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterGameSamplesTypes(TypeRegistry& types);

}  // namespace throng
