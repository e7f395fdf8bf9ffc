/*
 * Declares the function that registers the tap-idle types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterTapIdleTypes(TypeRegistry& types);

}  // namespace throng
