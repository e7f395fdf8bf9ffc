#pragma once

#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class Button;
class CustomContentSizeFitter;
class EffectSpawner;
class IdleCard;
class SwitchableUiElementBase;
class SwitchableUiImageElement;
class TextUniversal;

/// Shows one upgrade card, and buys its next level when clicked.
class IdleCardUi : public Component {
public:
    void Describe(Fields& fields) override;

    void InitCard(Ref<IdleCard> card);
    void UpdateCard();
    Ref<IdleCard> CardData() const { return _cardData; }

private:
    void Buy();

    Ref<Button> _button;
    Ref<TextUniversal> _headerText;
    Ref<TextUniversal> _levelInfoText;
    std::vector<Ref<TextUniversal>> _priceTexts;
    GameObjectsSwitcher _coinPriceSwitcher;  ///< On for a price in coins, off for a video.
    GameObjectsSwitcher _maxSwitcher;
    std::vector<Ref<CustomContentSizeFitter>> _contentSizeFitters;
    Ref<SwitchableUiElementBase> _lockedSwitcher;  ///< On while the card can be bought.
    Ref<SwitchableUiImageElement> _iconSwitcher;
    Ref<EffectSpawner> _upgradeEffect;  ///< Optional.
    Ref<IdleCard> _cardData;
};

/// The panel of upgrade cards.
class IdleUi : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void Show() override;
    void Hide() override;

private:
    void UpdateCards();

    std::vector<Ref<IdleCardUi>> _idleCards;  ///< In the cards' order.
};

}  // namespace throng
