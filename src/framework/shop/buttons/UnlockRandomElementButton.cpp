/*
 * Sells random unlocks: a click asks the spend settings for payment, and only a paid one counts
 * the sale, saves the count and tells listeners how it was paid. The count feeds back into the
 * price through Price. SectionKey has to be set before Create, which loads the count under it, and
 * a click spends nothing until Refresh has reported a locked skin.
 */
#include "framework/shop/buttons/UnlockRandomElementButton.h"

#include "engine/base/Text.h"
#include "engine/data/Fields.h"
#include "framework/ads/SpendForAdSettings.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/TextsSettings.h"
#include "framework/save/Stash.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void UnlockRandomElementButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("unlockRandomText", _unlockRandomText);
    fields("switchable", _switchable);
    fields("spendSettings", _spendSettings);
    fields("shouldNotify", _shouldNotify);
}

void UnlockRandomElementButton::Create() {
    ButtonBase::Create();
    _openedByButtonCount = Stash::Load(SaveKey(), 0);
    _spendSettings->Implementation().OnSpendImplRefresh += Bind(this, [this] { OnSpendSettingsRefresh.Raise(); });
}

void UnlockRandomElementButton::Click() {
    ButtonBase::Click();
    if (_hasLockedSkins)
        Price().TrySpend(Bind(this, &UnlockRandomElementButton::OnSpendEnded));
}

void UnlockRandomElementButton::Refresh(int lockedButtonsCount) {
    _hasLockedSkins = lockedButtonsCount > 0;
    const Ref<TextsSettings> texts = GameContainer::Instance()->GetTextsSettings();
    _unlockRandomText->SetText(FormatText(texts->UnlockRandomFormat, Price().GetText()));
    _switchable->SwitchActivity(_hasLockedSkins && Price().CanSpend());
}

bool UnlockRandomElementButton::CanNotify() const {
    return _shouldNotify && Price().CanSpend();
}

SpendSettingsBase& UnlockRandomElementButton::Price() const {
    // Pages may share the asset, so it is told this page's count before every use.
    _spendSettings->SetSpendOffsetMultiplier(static_cast<float>(_openedByButtonCount));
    return *_spendSettings;
}

void UnlockRandomElementButton::OnSpendEnded(bool isPaid) {
    namespace UnlockTypes = AnalyticsKeys::Skins::UnlockSkinTypes;
    // A payment that did not go through leaves the count, and with it the price, unchanged.
    if (!isPaid)
        return;
    // Counted before the event, so that a listener that refreshes the button gets the next price:
    // after the third sale the multiplier is already 3.
    Stash::Save(SaveKey(), ++_openedByButtonCount);
    // The class of the settings tells the payment apart: SpendForAdSettings gives RandomAds, any
    // other gives RandomCurrency.
    OnClicked.Raise(_spendSettings.As<SpendForAdSettings>() ? UnlockTypes::RandomAds : UnlockTypes::RandomCurrency);
}

}  // namespace throng
