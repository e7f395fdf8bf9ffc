/*
 * Declares the registration of the debug menu's types, which RegisterServicesTypes calls.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterMarketingTypes(TypeRegistry& types);

}  // namespace throng
