/*
 * Declares the registration of the skin rewards' types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterSkinKindsTypes(TypeRegistry& types);

}  // namespace throng
