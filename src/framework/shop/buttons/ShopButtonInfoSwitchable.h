#pragma once

#include "framework/shop/buttons/ShopButtonInfoPanelBase.h"

#include <vector>

namespace throng {

class Button;
class SwitchableUiElementBase;
class TextUniversal;

/// The look of an info panel for one kind of text.
class ShopButtonInfoSwitchableUiElement : public Component {
public:
    void Describe(Fields& fields) override;

    TextPanelTypes Type() const { return _type; }
    bool ShouldVisibleButton() const { return _shouldVisibleButton; }
    void SetText(std::string_view text);
    void SwitchActivity(bool isActive);
    void SwitchSelection(bool isSelected);

private:
    TextPanelTypes _type = TextPanelTypes::Info;
    Ref<SwitchableUiElementBase> _switchable;
    Ref<SwitchableUiElementBase> _selectionSwitcher;  ///< Optional.
    Ref<TextUniversal> _text;                         ///< Optional.
    bool _shouldVisibleButton = true;
};

/// An info panel with a look of its own for each kind of text. It hides for a kind that has none.
class ShopButtonInfoSwitchable : public ShopButtonInfoPanelBase {
public:
    void Describe(Fields& fields) override;

    void SetTextPanel(TextPanelTypes type, std::string_view text) override;
    void SwitchSelection(bool isSelected) override;

private:
    Ref<Button> _actionButton;
    std::vector<Ref<ShopButtonInfoSwitchableUiElement>> _elements;
};

}  // namespace throng
