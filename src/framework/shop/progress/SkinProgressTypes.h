/*
 * Declares the one function that registers the skin progress types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterSkinProgressTypes(TypeRegistry& types);

}  // namespace throng
