/*
 * Fills in a character's name and flag from one info record, skipping a part that is not set.
 */
#include "framework/ui/elements/CharacterCoutryUi.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/data/Fields.h"
#include "framework/device/settings/CharacterCountrySettings.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void CharacterCoutryUi::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("name", _name);
    fields("country", _country);
}

void CharacterCoutryUi::Initialize(const CharacterCountryInfo& info) {
    if (_name)
        _name->SetText(info.Name);
    if (_country) {
        _country->SetSprite(info.Country);
        // Hides the image when the record has no flag, and brings it back when a later record has
        // one.
        _country->Object().SetActive(bool(info.Country));
    }
}

}  // namespace throng
