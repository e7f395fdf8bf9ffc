/*
 * Shows the amount of an offline reward and offers to raise it for a watched video. The reward
 * object comes in through Initialize, already carrying the paid income as its multiplier, and
 * VideoEnded borrows that multiplier for a second payment. Hide lets go of the reward, which also
 * tells a late video callback that there is nothing left to pay.
 */
#include "framework/retention/offline/OfflineRewardPopup.h"

#include "engine/base/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/core/text/StringUtils.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void OfflineRewardPopup::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("rewardText", _rewardText);
    fields("rewardTextFormat", _rewardTextFormat);
    fields("collectByAdButton", _collectByAdButton);
    fields("rewardMultiplier", _rewardMultiplier);
}

void OfflineRewardPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    if (const auto info = std::dynamic_pointer_cast<OfflineRewardScreenShowInfo>(data)) {
        _reward = info->Reward;
        _rewardText->SetText(FormatText(_rewardTextFormat, StringUtils::BigNumberToString(_reward->AmountToAdd())));
    }
}

void OfflineRewardPopup::Show() {
    PopupBase::Show();
    if (_collectByAdButton)
        _collectByAdButton->OnClick.AddUnique(Bind(this, &OfflineRewardPopup::CollectByAd));
}

void OfflineRewardPopup::Hide() {
    PopupBase::Hide();
    _reward = nullptr;
    if (_collectByAdButton)
        _collectByAdButton->OnClick -= Bind(this, &OfflineRewardPopup::CollectByAd);
}

void OfflineRewardPopup::CollectByAd() {
    AdvertisementManager::Instance().ShowVideo(Bind(this, &OfflineRewardPopup::VideoEnded), SnakeCaseScreenName());
}

void OfflineRewardPopup::VideoEnded(bool isWatched) {
    // The reward is null if the popup was hidden while the video ran, and then nothing more is
    // paid.
    if (!isWatched || !_reward)
        return;
    const float paid = _reward->RewardMultiplier();
    // The first payment counts towards the total, so only the rest is added: with 300 paid and a
    // multiplier of 3, this collects 600 more and makes 900.
    _reward->SetRewardMultiplier(paid * static_cast<float>(_rewardMultiplier - 1));
    _reward->Collect();
    // The multiplier stands for the income itself, so it is put back for whoever reads the reward
    // next.
    _reward->SetRewardMultiplier(paid);
    ClosePopup();
}

}  // namespace throng
