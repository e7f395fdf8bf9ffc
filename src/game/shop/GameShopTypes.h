/*
 * Declares the registration of the shops' types, for use at setup.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterGameShopTypes(TypeRegistry& types);

}  // namespace throng
