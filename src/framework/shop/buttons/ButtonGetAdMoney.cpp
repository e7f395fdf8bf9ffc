/*
 * Offers a reward for watching a video, a limited number of times per show. Show refills the
 * count, Click starts the video, and OnVideoEnded pays, counts down and refreshes the button.
 */
#include "framework/shop/buttons/ButtonGetAdMoney.h"

#include "engine/base/Text.h"
#include "engine/data/Fields.h"
#include "engine/device/Device.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/TextsSettings.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"

#include <limits>

namespace throng {

void ButtonGetAdMoney::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("adReward", _adReward);
    fields("adMoneyText", _adMoneyText);
    fields("adPlacement", _adPlacement);
    fields("switchable", _switchable);
    fields("availableCollectsCount", _availableCollectsCount);
}

void ButtonGetAdMoney::Show() {
    ButtonBase::Show();
    // The largest int stands for no limit, so the countdown needs no special case: -1 gives that,
    // and 3 gives three rewards.
    _leftCollectsCount = _availableCollectsCount > 0 ? _availableCollectsCount : std::numeric_limits<int>::max();
    Refresh();
}

void ButtonGetAdMoney::Click() {
    ButtonBase::Click();
    if (_leftCollectsCount > 0)
        AdvertisementManager::Instance().ShowVideo(Bind(this, &ButtonGetAdMoney::OnVideoEnded), _adPlacement);
}

void ButtonGetAdMoney::Refresh() {
    const Ref<TextsSettings> texts = GameContainer::Instance()->GetTextsSettings();
    _adMoneyText->SetText(FormatText(texts->GetMoneyForAd, _adReward->ToString()));
    _switchable->SwitchActivity(CurrentDevice().GetReachability() != Reachability::None && _leftCollectsCount > 0);
}

void ButtonGetAdMoney::OnVideoEnded(bool isRewarded) {
    // A video that was not rewarded pays nothing and uses up no attempt.
    if (!isRewarded)
        return;
    _adReward->Collect();
    // Must come before Refresh, which switches the button off once the last attempt is spent.
    --_leftCollectsCount;
    Refresh();
}

}  // namespace throng
