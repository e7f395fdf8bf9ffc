/*
 * Declares the function that registers the sample types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterFrameworkSamplesTypes(TypeRegistry& types);

}  // namespace throng
