#pragma once

#include "framework/shop/ShopScreenBase.h"

namespace throng {

class TextUniversal;

/// A shop with a title that names the current page.
class HorizontalShopScreen : public ShopScreenBase {
public:
    void Describe(Fields& fields) override;

protected:
    void ShopSectionOnOnSectionSelectedEvent(ShopSectionBase& section) override;

private:
    Ref<TextUniversal> _currentSectionHeader;
};

/// A shop whose subsections carry the titles.
class VerticalShopScreen : public ShopScreenBase {};

}  // namespace throng
