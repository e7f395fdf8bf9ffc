#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Image;
class TextUniversal;
struct CharacterCountryInfo;

/// A character's name and flag. Either part may be left out.
class CharacterCoutryUi : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const CharacterCountryInfo& info);

private:
    Ref<TextUniversal> _name;
    Ref<Image> _country;
};

}  // namespace throng
