/*
 * Starts a currency animation from a source object at each tap and leaves the payment to a
 * callback.
 */
#include "framework/samples/meters/HomingSampleScreen.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/economy/panels/CommonUniversalScreen.h"
#include "framework/economy/rewards/RewardSO.h"

namespace throng {

void HomingSampleScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("reward", _reward);
    fields("collectButton", _collectButton);
    fields("source", _source);
}

void HomingSampleScreen::Create() {
    ScreenBase::Create();
    _collectButton->OnClick += Bind(this, &HomingSampleScreen::Collect);
}

void HomingSampleScreen::Collect() {
    // The reward is not collected here but handed over as a callback, bound to the reward and not
    // to this screen. The source position is read at the tap.
    PlayCurrencyAnimation(_reward->RewardType(), {.SpawnPosition = _source->Position(), .ShouldBlockUi = true}, nullptr,
                          Bind(_reward, &RewardSO::Collect));
}

}  // namespace throng
