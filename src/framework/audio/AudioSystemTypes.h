/*
 * Declares the function that registers the audio types.
 */
#pragma once

namespace throng {

class TypeRegistry;

void RegisterAudioSystemTypes(TypeRegistry& types);

}  // namespace throng
