/*
 * Declares the one call that registers the level's component types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterGameLevelTypes(TypeRegistry& types);

}  // namespace throng
