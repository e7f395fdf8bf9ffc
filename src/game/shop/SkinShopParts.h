/*
 * Gives each kind of skin a button class and a page class of its own. All of them are empty, so
 * their behaviour is wholly that of HorizontalShopButton and HorizontalShopSection; what they add
 * is a distinct type, under which GameShopTypes.cpp registers them.
 */
#pragma once

#include "framework/shop/buttons/ShopButtons.h"
#include "framework/shop/sections/HorizontalShopSection.h"

namespace throng {

// The button and the page of each kind of skin.
class DefaultSkinShopButton : public HorizontalShopButton {};
class DefaultSkinShopSection : public HorizontalShopSection {};
class ColorSkinShopButton : public HorizontalShopButton {};
class ColorSkinShopSection : public HorizontalShopSection {};
class HatsSkinShopButton : public HorizontalShopButton {};
class HatsSkinShopSection : public HorizontalShopSection {};
class CloaksSkinShopButton : public HorizontalShopButton {};
class CloaksSkinShopSection : public HorizontalShopSection {};
class GlovesSkinShopButton : public HorizontalShopButton {};
class GlovesSkinShopSection : public HorizontalShopSection {};
class FatalitySkinShopButton : public HorizontalShopButton {};
class FatalitySkinShopSection : public HorizontalShopSection {};

}  // namespace throng
