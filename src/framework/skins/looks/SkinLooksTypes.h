/*
 * Declares the function that registers the skin look classes.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterSkinLooksTypes(TypeRegistry& types);

}  // namespace throng
