#pragma once

#include "engine/scene/Asset.h"

namespace throng {

class Sprite;

/// A currency's starting balance and icon.
class CurrencyDataConfig : public Asset {
public:
    float DefaultValue = 0;

    void Describe(Fields& fields) override;

    Ref<Sprite> GetSprite() const { return _sprite; }

private:
    Ref<Sprite> _sprite;
};

}  // namespace throng
