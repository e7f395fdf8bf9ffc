/*
 * Declares the call that adds the audio types to a registry.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace throng
