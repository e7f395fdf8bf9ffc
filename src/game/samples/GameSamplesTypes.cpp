/*
 * Registers the colour switch sample's screen and its starter with a type registry.
 */
#include "game/samples/GameSamplesTypes.h"

#include "game/samples/ColorSwitchSample.h"

namespace throng {

void RegisterGameSamplesTypes(TypeRegistry& types) {
    types.Add<ColorSwitchSampleScreen, ColorSwitchSampleStarter>();
}

}  // namespace throng
