#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace throng {

class Sprite;
class TextAsset;

/// A made-up player: a name and a flag.
struct CharacterCountryInfo {
    std::string Name;
    Ref<Sprite> Country;
};

/// The names and flags that made-up players are drawn from.
class CharacterCountrySettings : public Asset {
public:
    void Describe(Fields& fields) override;

    CharacterCountryInfo RandomInfo() const;
    Ref<Sprite> RandomCountry() const;
    std::string RandomName() const;
    /// Null when no flag has exactly that name.
    Ref<Sprite> CountryByName(std::string_view spriteName) const;

    const std::vector<std::string>& Names() const { return _names; }
    /// Replaces the names with the lines of the text asset.
    void ReadTxt();

private:
    std::vector<std::string> _names;
    std::vector<Ref<Sprite>> _availableCountries;
    Ref<TextAsset> _txtNames;
};

}  // namespace throng
