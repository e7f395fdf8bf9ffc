#pragma once

#include "engine/scene/Component.h"
#include "framework/retention/tapidle/IdleProgressionUiModel.h"

namespace throng {

class Button;
class CustomContentSizeFitter;
class EffectSpawner;
class SwitchableUiElementBase;
class SwitchableUiImageElement;
class TextUniversal;

namespace Idle {

/// The card of one upgrade.
class IdleProgressionUiElement : public Component {
public:
    Ref<IdleProgressionUiModel> Model;

    void Describe(Fields& fields) override;

    /// Connects the card to its model, until Clear.
    virtual void Setup();
    virtual void Clear();
    virtual void ClickButton();
    virtual void UpdateCard();

private:
    void SpawnUpgradeEffect();

    Ref<Button> _button;
    Ref<TextUniversal> _headerText;
    Ref<TextUniversal> _levelInfoText;
    std::vector<Ref<TextUniversal>> _priceTexts;
    Ref<SwitchableUiElementBase> _adSwitcher;
    Ref<SwitchableUiElementBase> _maxSwitcher;
    Ref<SwitchableUiElementBase> _lockedSwitcher;  ///< On while the card can be used.
    std::vector<Ref<CustomContentSizeFitter>> _contentSizeFitters;
    Ref<SwitchableUiImageElement> _iconSwitcher;
    Ref<SwitchableUiImageElement> _backgroundSwitcher;
    Ref<EffectSpawner> _upgradeEffect;  ///< Optional.
};

}  // namespace Idle

}  // namespace throng
