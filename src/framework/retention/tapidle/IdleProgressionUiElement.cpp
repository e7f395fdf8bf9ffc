/*
 * Fills one upgrade card from its model and passes taps back to that model. Model has to be set
 * before Setup, which writes the parts that stay fixed and hooks up both events. UpdateCard writes
 * the parts that change with each refresh of the model. A tap goes through ClickButton to the
 * model's buy event, and the model's success event comes back here to spawn the effect. Clear
 * unhooks both events.
 */
#include "framework/retention/tapidle/IdleProgressionUiElement.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "framework/ui/scroll/CustomContentSizeFitter.h"
#include "framework/ui/switchables/GraphicSwitchables.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng::Idle {

void IdleProgressionUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", _button);
    fields("headerText", _headerText);
    fields("levelInfoText", _levelInfoText);
    fields("priceTexts", _priceTexts);
    fields("adSwitcher", _adSwitcher);
    fields("maxSwitcher", _maxSwitcher);
    fields("lockedSwitcher", _lockedSwitcher);
    fields("contentSizeFitters", _contentSizeFitters);
    fields("iconSwitcher", _iconSwitcher);
    fields("backgroundSwitcher", _backgroundSwitcher);
    fields("upgradeEffect", _upgradeEffect);
}

void IdleProgressionUiElement::Setup() {
    _iconSwitcher->SetupCustomSprites(Model->Icon, Model->DisabledIcon);
    _backgroundSwitcher->SetupCustomSprites(Model->BackgroundIcon, Model->DisabledBackgroundIcon);
    _headerText->SetText(Model->Header);
    // AddUnique here and below, so that a second Setup without a Clear does not make one tap ask
    // to buy twice.
    _button->OnClick.AddUnique(Bind(this, &IdleProgressionUiElement::ClickButton));
    if (_upgradeEffect)
        _upgradeEffect->Info.SourceEffect = Model->UpgradeEffect;
    Model->SuccessUpgradeEvent.AddUnique(Bind(this, &IdleProgressionUiElement::SpawnUpgradeEffect));
}

void IdleProgressionUiElement::Clear() {
    _button->OnClick.RemoveOwner(*this);
    // A card that was never given a model can still be cleared.
    if (Model)
        Model->SuccessUpgradeEvent.RemoveOwner(*this);
}

void IdleProgressionUiElement::ClickButton() {
    Model->TryBuy();
}

void IdleProgressionUiElement::UpdateCard() {
    const IdleCardStates state = Model->State;
    _levelInfoText->SetText(Model->LevelText);
    for (const Ref<TextUniversal>& text : _priceTexts)
        text->SetText(Model->PriceText);
    // At LockedMax the ad switcher is left as the last update set it, and only the two switchers
    // below change.
    if (state != IdleCardStates::LockedMax)
        _adSwitcher->SwitchActivity(state == IdleCardStates::ADS);
    // Locked and LockedMax both turn this off, so a card that offers an ad still counts as usable.
    _lockedSwitcher->SwitchActivity(state == IdleCardStates::Unlocked || state == IdleCardStates::ADS);
    _maxSwitcher->SwitchActivity(state == IdleCardStates::LockedMax);
    // Comes last, so that the fitters work from the texts just set.
    for (const Ref<CustomContentSizeFitter>& fitter : _contentSizeFitters)
        fitter->Refresh();
}

void IdleProgressionUiElement::SpawnUpgradeEffect() {
    EffectsUtils::Spawn(_upgradeEffect);
}

}  // namespace throng::Idle
