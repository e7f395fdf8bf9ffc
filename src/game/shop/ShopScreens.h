#pragma once

#include "framework/shop/ShopScreenLayouts.h"

namespace throng {

// Screens are found by their class, so each shop has one.
class ColorShopScreen : public HorizontalShopScreen {};
class SetsShopScreen : public HorizontalShopScreen {};
class HairsShopScreen : public HorizontalShopScreen {};
class FatalityShopScreen : public HorizontalShopScreen {};

}  // namespace throng
