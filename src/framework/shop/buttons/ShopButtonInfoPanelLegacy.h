#pragma once

#include "framework/shop/buttons/ShopButtonInfoPanelBase.h"

namespace throng {

class Button;
class Image;
class Sprite;
class SwitchableUiElementBase;
class TextUniversal;

/// An info panel with one plain line and one price line, which every kind of text shares.
class ShopButtonInfoPanelLegacy : public ShopButtonInfoPanelBase {
public:
    void Describe(Fields& fields) override;

    void SetTextPanel(TextPanelTypes type, std::string_view text) override;

private:
    void ShowInfo(std::string_view text, bool isPressable);
    void ShowPrice(std::string_view text, Ref<Sprite> icon);
    void SwitchParts(bool isPrice, bool isPressable);

    Ref<TextUniversal> _textInfo;
    Ref<TextUniversal> _textPrice;
    Ref<Image> _imagePrice;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    Ref<Sprite> _adsSprite;
    Ref<SwitchableUiElementBase> _adSwitcher;  ///< Optional; on for a price in videos.
};

}  // namespace throng
