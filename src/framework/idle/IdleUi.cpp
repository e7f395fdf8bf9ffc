/*
 * Binds the controller's upgrade cards to views placed in the scene and redraws them while the
 * panel is shown. Create pairs views with cards by index, and it has to run before Show for the
 * first redraw to have anything to draw. A click goes from the view to its card, and new texts
 * arrive through the controller's UpdateCardsEvent.
 */
#include "framework/idle/IdleUi.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "framework/idle/IdleController.h"
#include "framework/ui/scroll/CustomContentSizeFitter.h"
#include "framework/ui/switchables/GraphicSwitchables.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void IdleCardUi::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", _button);
    fields("headerText", _headerText);
    fields("levelInfoText", _levelInfoText);
    fields("priceTexts", _priceTexts);
    fields("coinPriceSwitcher", _coinPriceSwitcher);
    fields("maxSwitcher", _maxSwitcher);
    fields("contentSizeFitters", _contentSizeFitters);
    fields("lockedSwitcher", _lockedSwitcher);
    fields("iconSwitcher", _iconSwitcher);
    fields("upgradeEffect", _upgradeEffect);
}

void IdleCardUi::InitCard(Ref<IdleCard> card) {
    _cardData = card;
    _iconSwitcher->SetupCustomSprites(card->staticData.icon, card->staticData.disabledIcon);
    _headerText->SetText(card->staticData.headerText);
    // Unique, so that a view set up again still buys once per click.
    _button->OnClick.AddUnique(Bind(this, &IdleCardUi::Buy));
    if (_upgradeEffect)
        _upgradeEffect->Info.SourceEffect = card->staticData.effectUpgradeUi;
}

// The effect plays only for a purchase that went through; the texts are left to UpdateCard.
void IdleCardUi::Buy() {
    if (_cardData->TryBuyCard())
        EffectsUtils::Spawn(_upgradeEffect);
}

void IdleCardUi::UpdateCard() {
    const IdleCardUpdateData data = _cardData->dynamicData.GetUpdateData();
    _levelInfoText->SetText(data.levelText);
    for (const Ref<TextUniversal>& text : _priceTexts)
        text->SetText(data.priceText);

    // The price switcher only chooses between coins and video, so a card at its maximum needs the
    // separate call that turns the prices off.
    const bool isMax = data.state == IdleCardStates::LockedMax;
    if (isMax)
        _coinPriceSwitcher.SwitchFullActivity(false);
    else
        _coinPriceSwitcher.SwitchActivity(data.state != IdleCardStates::ADS);
    _lockedSwitcher->SwitchActivity(_cardData->CanBuy());
    _maxSwitcher.SwitchActivity(isMax);

    // Comes last, because the sizes depend on the texts and objects changed above.
    for (const Ref<CustomContentSizeFitter>& fitter : _contentSizeFitters)
        fitter->Refresh();
}

void IdleUi::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("idleCards", _idleCards);
}

void IdleUi::Create() {
    const std::vector<Ref<IdleCard>>& cards = IdleController::Instance().IdleCards();
    // Stops at the shorter list: with 5 cards and 3 views the first 3 cards are shown.
    for (std::size_t index = 0; index < std::min(cards.size(), _idleCards.size()); ++index)
        _idleCards[index]->InitCard(cards[index]);
}

void IdleUi::Show() {
    // Changes made while the panel was hidden were not heard, so it redraws before listening.
    UpdateCards();
    IdleController::Instance().UpdateCardsEvent.AddUnique(Bind(this, &IdleUi::UpdateCards));
}

void IdleUi::Hide() {
    IdleController::Instance().UpdateCardsEvent -= Bind(this, &IdleUi::UpdateCards);
}

void IdleUi::UpdateCards() {
    for (const Ref<IdleCardUi>& view : _idleCards) {
        // A view beyond the last card was never given one.
        if (view->CardData())
            view->UpdateCard();
    }
}

}  // namespace throng
