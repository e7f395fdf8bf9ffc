/*
 * Declares the one call that registers all the types listed in ServicesTypes.cpp.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterServicesTypes(TypeRegistry& types);

}  // namespace throng
