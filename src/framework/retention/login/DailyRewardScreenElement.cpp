/*
 * Fills one day's card: the background shows the state, the upper text the day, the lower text
 * what is given. Initialize sets all of it in one go and the card does not follow later changes,
 * so a new state needs another call.
 */
#include "framework/retention/login/DailyRewardScreenElement.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/data/Fields.h"
#include "engine/render/Texture.h"
#include "framework/economy/rewards/ICurrencyReward.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void DailyRewardScreenElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("receivedBackgroundSprite", _receivedBackgroundSprite);
    fields("currentReceiveBackgroundSprite", _currentReceiveBackgroundSprite);
    fields("notReceivedBackgroundSprite", _notReceivedBackgroundSprite);
    fields("backgroundImage", _backgroundImage);
    fields("rewardImage", _rewardImage);
    fields("topText", _topText);
    fields("bottomText", _bottomText);
}

void DailyRewardScreenElement::Initialize(Ref<RewardSO> reward, int dayIndex, DailyRewardStates state) {
    _backgroundImage->SetSprite(BackgroundOf(state));
    // Day indices start at 0, so the first card shows 1.
    _topText->SetText(fmt::to_string(dayIndex + 1));
    const Ref<IHasAmount> counted = reward.As<IHasAmount>();
    // A reward that has an amount shows the bare number, another one its own text. The reward must
    // not be null, since it is asked for that text.
    _bottomText->SetText(counted ? fmt::to_string(counted->Amount()) : reward->GetText());
}

Ref<Sprite> DailyRewardScreenElement::BackgroundOf(DailyRewardStates state) const {
    if (state == DailyRewardStates::Received)
        return _receivedBackgroundSprite;
    // Whatever is neither received nor current gets the background for days to come.
    return state == DailyRewardStates::CurrentReceive ? _currentReceiveBackgroundSprite : _notReceivedBackgroundSprite;
}

}  // namespace throng
