/*
 * Fills the elements at the ends of a level row from a location. Initialize is the way in: the
 * base does nothing there, the image element puts the location's sprite on its image, and the
 * number element leaves the location unused and has another component write the number.
 */
#include "framework/ui/level/CommonLocationUiSideElements.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Texture.h"
#include "framework/levels/locations/CommonLocationInfo.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/level/LevelNumberUiElements.h"

namespace throng {

void CommonLocationUiSideElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rect", _rect);
}

Ref<RectTransform> CommonLocationUiSideElement::GetRect() const {
    return OrOwn(_rect, *this);
}

void CommonLocationImageUiElement::Describe(Fields& fields) {
    CommonLocationUiSideElement::Describe(fields);
    fields("locationImage", _locationImage);
}

void CommonLocationImageUiElement::Initialize(const CommonLocationInfo& location) {
    OrOwn(_locationImage, *this)->SetSprite(location.LocationSprite);
}

void CommonLocationUiSideLevelNumber::Describe(Fields& fields) {
    CommonLocationUiSideElement::Describe(fields);
    fields("uiLevelNumber", _uiLevelNumber);
}

// Show is called directly, so the number appears without waiting for a screen to show its
// component.
void CommonLocationUiSideLevelNumber::Initialize(const CommonLocationInfo&) {
    OrOwn(_uiLevelNumber, *this)->Show();
}

}  // namespace throng
