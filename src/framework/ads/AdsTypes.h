/*
 * Declares the function that registers the ads types for data files.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterAdsTypes(TypeRegistry& types);

}  // namespace throng
