/*
 * Declares the one call that registers the sample components' types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterSamplesTypes(TypeRegistry& types);

}  // namespace throng
