/*
 * Declares the call that registers the shop's types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterShopTypes(TypeRegistry& types);

}  // namespace throng
