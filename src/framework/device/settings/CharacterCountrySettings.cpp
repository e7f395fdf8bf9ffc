/*
 * Draws random names and flags from authored lists, finds a flag by name, and can refill the names
 * from a text asset.
 */
#include "framework/device/settings/CharacterCountrySettings.h"

#include "engine/base/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/TextAsset.h"
#include "framework/core/collections/ListUtills.h"

#include <algorithm>

namespace throng {

void CharacterCountrySettings::Describe(Fields& fields) {
    fields("names", _names);
    fields("availableCountries", _availableCountries);
    fields("txtNames", _txtNames);
}

CharacterCountryInfo CharacterCountrySettings::RandomInfo() const {
    // Drawn before the name; inside the braces below, the name would be drawn first.
    const Ref<Sprite> country = RandomCountry();
    return {RandomName(), country};
}

Ref<Sprite> CharacterCountrySettings::RandomCountry() const {
    return ListUtills::GetRandomElement(_availableCountries);
}

std::string CharacterCountrySettings::RandomName() const {
    return ListUtills::GetRandomElement(_names);
}

Ref<Sprite> CharacterCountrySettings::CountryByName(std::string_view spriteName) const {
    // Empty entries in the list are skipped.
    const auto found =
        std::ranges::find_if(_availableCountries, [&](const auto& flag) { return flag && flag->Name() == spriteName; });
    return found != _availableCountries.end() ? *found : nullptr;
}

void CharacterCountrySettings::ReadTxt() {
    // Drops carriage returns, so that lines ended by CR LF do not leave one on each name.
    const std::string text = ReplaceAll(_txtNames->Text, "\r", "");
    const std::vector<std::string_view> lines = Split(text, '\n');
    _names.assign(lines.begin(), lines.end());
    // A final line break leaves an empty last piece: a text of Ann and Bob, each ended by a break,
    // splits into three pieces and keeps two names. Blank lines elsewhere stay as names.
    if (!_names.empty() && _names.back().empty())
        _names.pop_back();
}

}  // namespace throng
