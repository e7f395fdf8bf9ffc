/*
 * Holds the data that passes between an upgrade manager and its cards. A model copies its fixed
 * part from the config once, while the fields from State to Level are rewritten by each refresh. A
 * card asks to buy through TryBuy, and whoever listens to TryBuyEvent decides; a purchase is
 * reported back through InvokeSuccessUpgrade. The models live in a deque, where adding at an end
 * moves none of the others, so a card's reference stays on the same object.
 */
#pragma once

#include "engine/base/Event.h"
#include "framework/idle/IdleCard.h"
#include "framework/retention/tapidle/IdleProgressionConfig.h"

#include <deque>

namespace throng::Idle {

/// What the card of one upgrade shows, and the way back from the card to the manager.
class IdleProgressionUiModel : public Tracked {
public:
    // Carries the model itself, so one handler can serve several cards and still know which
    // upgrade was tapped.
    Event<IdleProgressionUiModel&> TryBuyEvent;
    Event<> SuccessUpgradeEvent;

    // The const fields make a model impossible to assign, so a changed config needs a new model.
    const IdleProgressionType Type;
    const std::string Header;
    const Ref<Sprite> Icon;
    const Ref<Sprite> DisabledIcon;
    const Ref<Sprite> BackgroundIcon;
    const Ref<Sprite> DisabledBackgroundIcon;
    const Ref<SpendSettingsBase> SpendSettings;
    const bool ShouldSimplifyPrice;
    const Ref<IdleProgressionUiElement> UiTemplate;
    const Ref<ParticleSystem> UpgradeEffect;
    const bool CanUseAdOnNotEnoughCurrency;

    // Worked out by each refresh.
    IdleCardStates State = IdleCardStates::Locked;
    std::string PriceText;
    std::string LevelText;
    float Value = 0;
    float Price = 0;
    int Level = 0;

    explicit IdleProgressionUiModel(const IdleProgressionConfigInfoBase& upgrade)
        : Type(upgrade.Type),
          Header(upgrade.Name),
          Icon(upgrade.ActiveSprite),
          DisabledIcon(upgrade.DisabledSprite),
          BackgroundIcon(upgrade.BackgroundSprite),
          DisabledBackgroundIcon(upgrade.DisabledBackgroundSprite),
          SpendSettings(upgrade.SpendSettings),
          ShouldSimplifyPrice(upgrade.ShouldSimplifyPrice),
          UiTemplate(upgrade.UiTemplate),
          UpgradeEffect(upgrade.EffectUpgradeUi),
          CanUseAdOnNotEnoughCurrency(upgrade.CanUseAdOnNotEnoughCurrency) {}

    void TryBuy() { TryBuyEvent.Raise(*this); }
    void InvokeSuccessUpgrade() const { SuccessUpgradeEvent.Raise(); }
};

using IdleProgressionUiModels = std::deque<IdleProgressionUiModel>;

/// What a panel of upgrade cards needs. The implementing class must be Tracked.
class IIdleProgressionManager {
public:
    // Listeners get the models as const, to read only.
    Event<const IdleProgressionUiModels&> OnRefreshEvent;

    virtual ~IIdleProgressionManager() = default;
    // Not const, because a card holds a mutable model and TryBuy is not a const method.
    virtual IdleProgressionUiModels& Models() = 0;
    virtual void Refresh() = 0;
};

}  // namespace throng::Idle
