/*
 * Declares the registration of the settings' types; a forward-declared TypeRegistry is enough.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterSettingsTypes(TypeRegistry& types);

}  // namespace throng
