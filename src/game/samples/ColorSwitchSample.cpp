/*
 * Paints a swatch in the player's current character colour. The starter opens the screen, which
 * from then on refreshes itself.
 */
#include "game/samples/ColorSwitchSample.h"

#include "engine/canvas/graphics/Image.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/level/LocalStatisticsManager.h"
#include "game/settings/CharacterColorSettings.h"

namespace throng {

void ColorSwitchSampleScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("swatch", _swatch);
}

// Reads the stored colour type anew on each update, so a change shows without any event to
// subscribe to.
void ColorSwitchSampleScreen::Update() {
    const CharacterColorType type = LocalStatisticsManager::Instance().GetCharacterColorType();
    _swatch->SetColor(CharacterColorSettings::Current().ColorByType(type).Color);
}

void ColorSwitchSampleStarter::Start() {
    AdvertisementManager::Instance().DummyCall();
    ScreensManager::Instance()->ShowScreen<ColorSwitchSampleScreen>();
}

}  // namespace throng
