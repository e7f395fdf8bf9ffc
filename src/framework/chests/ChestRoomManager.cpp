#include "framework/chests/ChestRoomManager.h"

#include "framework/ads/AdvertisementManager.h"
#include "framework/core/math/RandomUtils.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/startup/GameManager.h"

namespace throng {

void ChestRoomManager::Initialize() {
    _chestRoomSettings = GameManager::Instance()->GetConfig<ChestRoomSettings>();
}

/// Without its settings there is no room to show.
bool ChestRoomManager::CanShowScreen() const {
    return _chestRoomSettings && KeysCurrencyHandler::Instance().IsEnoughCurrency(
                                     static_cast<float>(_chestRoomSettings->CurrencyForOpenRoom));
}

void ChestRoomManager::OpenChestRoom() {
    if (!_chestRoomSettings)
        return;
    const ChestRoomSettings& settings = *_chestRoomSettings;
    if (settings.ShouldControlBanner)
        AdvertisementManager::Instance().HideBanner();
    _currentChestData = {settings.StartOpenSlotsCount, settings.OpenSlotsCountPerAttempt, settings.UnlockAttempts,
                         DrawRewards()};
    SpendChestRoomCurrency();
}

void ChestRoomManager::TryOpenSlot() {
    if (_currentChestData.CanOpenSlotsCount <= 0)
        return;
    const Ref<RewardSO> reward = AddRewardToPlayer();
    --_currentChestData.CanOpenSlotsCount;
    OnOpenSlotEvent.Raise(reward);

    if (_currentChestData.CanOpenSlotsCount > 0)
        return;
    if (_currentChestData.AttemptsLeft > 0)
        OnBaseSlotsIsOver.Raise();
    else
        OnAdditionalSlotsIsOver.Raise();
}

void ChestRoomManager::TryAddSlots() {
    AdvertisementManager::Instance().ShowVideo(Bind(this, &ChestRoomManager::OnVideoEnded), AddSlotsPlacement);
}

void ChestRoomManager::FinishChestRoom() {
    if (_chestRoomSettings && _chestRoomSettings->ShouldControlBanner)
        AdvertisementManager::Instance().ShowBanner();
}

Ref<RewardSO> ChestRoomManager::AddRewardToPlayer() {
    const Ref<RewardSO> reward = _currentChestData.GetReward();
    return reward ? reward : _chestRoomSettings->GetBaseReward();
}

void ChestRoomManager::SpendChestRoomCurrency() {
    KeysCurrencyHandler& keys = KeysCurrencyHandler::Instance();
    const auto price = static_cast<float>(_chestRoomSettings->CurrencyForOpenRoom);
    keys.TrySpend(_chestRoomSettings->ShouldSpendAllCurrency ? keys.Balance() : price);
}

ChestRoomChestData::RewardsByAttempt ChestRoomManager::DrawRewards() {
    const ChestRoomSettings& settings = *_chestRoomSettings;
    ChestRoomChestData::RewardsByAttempt rewards;
    _bestReward = nullptr;
    for (int attempt = 0; attempt <= settings.UnlockAttempts; ++attempt) {
        const bool mayHoldBest = !_bestReward && attempt >= settings.BestRewardAttemptIndexMin;
        const bool holdsBest = mayHoldBest && (attempt == settings.UnlockAttempts || RandomUtils::RandomBool());
        const int count = attempt == 0 ? settings.StartOpenSlotsCount : settings.OpenSlotsCountPerAttempt;
        ChestRoomRewardsReturnData draw = settings.GetRewards(holdsBest, count);
        if (holdsBest)
            _bestReward = draw.BestReward;
        rewards.push_back(std::move(draw.Rewards));
    }
    return rewards;
}

void ChestRoomManager::OnVideoEnded(bool isWatched) {
    if (isWatched && _currentChestData.AddSlots())
        OnAddSlotsEvent.Raise();
}

}  // namespace throng
