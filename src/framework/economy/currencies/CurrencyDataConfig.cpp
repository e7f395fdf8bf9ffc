/*
 * Maps the starting balance and the icon of a currency to their data fields.
 */
#include "framework/economy/currencies/CurrencyDataConfig.h"

#include "engine/render/Texture.h"

namespace throng {

void CurrencyDataConfig::Describe(Fields& fields) {
    fields("defaultValue", DefaultValue);
    fields("sprite", _sprite);
}

}  // namespace throng
