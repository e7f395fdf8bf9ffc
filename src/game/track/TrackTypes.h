/*
 * Declares the call that adds the track's component types to a registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterTrackTypes(TypeRegistry& types);

}  // namespace throng
