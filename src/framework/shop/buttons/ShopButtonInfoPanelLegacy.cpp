/*
 * Shows its texts through one plain line and one price line, and a kind handled here leaves just
 * one of the two active. SetTextPanel picks the line and the icon, then ShowInfo or ShowPrice
 * fills it. Both go through SwitchParts first, so no part keeps its state from the previous kind.
 */
#include "framework/shop/buttons/ShopButtonInfoPanelLegacy.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "engine/render/Texture.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

namespace {

// Looks the icon up at each call. A currency without data gives null, and the price is then shown
// with a null sprite.
template <class Currency>
Ref<Sprite> IconOf() {
    const Ref<CurrencyDataConfig> data = Currency::Instance().CurrencyData();
    return data ? data->GetSprite() : nullptr;
}

}  // namespace

void ShopButtonInfoPanelLegacy::Describe(Fields& fields) {
    ShopButtonInfoPanelBase::Describe(fields);
    fields("textInfo", _textInfo);
    fields("textPrice", _textPrice);
    fields("imagePrice", _imagePrice);
    fields("button", _button);
    fields("buttonImage", _buttonImage);
    fields("adsSprite", _adsSprite);
    fields("adSwitcher", _adSwitcher);
}

void ShopButtonInfoPanelLegacy::SetTextPanel(TextPanelTypes type, std::string_view text) {
    // Runs for every kind, so that a price in coins that follows a price in videos turns the ad
    // look off again.
    if (_adSwitcher)
        _adSwitcher->SwitchActivity(type == TextPanelTypes::PriceAds);

    switch (type) {
    case TextPanelTypes::Info: ShowInfo(text, /*isPressable=*/false); break;
    case TextPanelTypes::Action: ShowInfo(text, /*isPressable=*/true); break;
    case TextPanelTypes::PriceMainCurrency: ShowPrice(text, IconOf<MainMoneyHandler>()); break;
    case TextPanelTypes::PricePremiumCurrency: ShowPrice(text, IconOf<PremiumMoneyHandler>()); break;
    case TextPanelTypes::PriceAds: ShowPrice(text, _adsSprite); break;
    default: break;
    }
}

void ShopButtonInfoPanelLegacy::ShowInfo(std::string_view text, bool isPressable) {
    SwitchParts(/*isPrice=*/false, isPressable);
    _textInfo->SetText(text);
}

void ShopButtonInfoPanelLegacy::ShowPrice(std::string_view text, Ref<Sprite> icon) {
    SwitchParts(/*isPrice=*/true, /*isPressable=*/true);
    _textPrice->SetText(text);
    _imagePrice->SetSprite(icon);
}

// The button loses only its two components, while the lines and the icon go on and off as whole
// objects. Info passes false and false, Action false and true, a price true and true.
void ShopButtonInfoPanelLegacy::SwitchParts(bool isPrice, bool isPressable) {
    _textInfo->Object().SetActive(!isPrice);
    _textPrice->Object().SetActive(isPrice);
    _imagePrice->Object().SetActive(isPrice);
    _buttonImage->SetEnabled(isPressable);
    _button->SetEnabled(isPressable);
}

}  // namespace throng
