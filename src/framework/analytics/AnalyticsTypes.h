/*
 * Declares the one call that registers the analytics types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterAnalyticsTypes(TypeRegistry& types);

}  // namespace throng
