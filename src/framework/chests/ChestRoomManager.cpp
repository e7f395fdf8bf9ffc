#include "framework/chests/ChestRoomManager.h"

#include "framework/ads/AdvertisementManager.h"
#include "framework/core/math/RandomUtils.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/save/Stash.h"
#include "framework/startup/GameManager.h"

namespace throng {

namespace {

constexpr std::string_view VisitSaveKey = "chest_room_visit";

/// What is left of a visit that the player has not left.
struct SavedVisit {
    bool IsOpen = false;
    int Openings = 0;
    int Videos = 0;

    void Describe(Fields& fields) {
        fields("isOpen", IsOpen);
        fields("openings", Openings);
        fields("videos", Videos);
    }
};

SavedVisit LoadVisit() {
    SavedVisit visit = Stash::Load(VisitSaveKey, SavedVisit{});
    // A damaged save may hold any numbers: a visit that is left has at most what a new one has.
    visit.Openings = std::max(0, visit.Openings);
    visit.Videos = std::max(0, visit.Videos);
    visit.IsOpen = visit.IsOpen && (visit.Openings > 0 || visit.Videos > 0);
    return visit;
}

}  // namespace

void ChestRoomManager::Initialize() {
    _chestRoomSettings = GameManager::Instance()->GetConfig<ChestRoomSettings>();
}

/// Without its settings there is no room to show.
bool ChestRoomManager::CanShowScreen() const {
    return _chestRoomSettings &&
           (IsVisitCutShort() || KeysCurrencyHandler::Instance().IsEnoughCurrency(
                                     static_cast<float>(_chestRoomSettings->CurrencyForOpenRoom)));
}

bool ChestRoomManager::IsVisitCutShort() {
    return LoadVisit().IsOpen;
}

void ChestRoomManager::OpenChestRoom() {
    if (!_chestRoomSettings)
        return;
    const ChestRoomSettings& settings = *_chestRoomSettings;
    if (settings.ShouldControlBanner)
        AdvertisementManager::Instance().HideBanner();
    const SavedVisit cutShort = LoadVisit();
    _prizesInFlight = 0;
    _currentChestData = {settings.StartOpenSlotsCount, settings.OpenSlotsCountPerAttempt, settings.UnlockAttempts,
                         DrawRewards()};
    if (cutShort.IsOpen) {
        // The rewards are drawn anew; the attempt that is under way follows from the videos left.
        _currentChestData.CanOpenSlotsCount =
            std::min(cutShort.Openings,
                     settings.StartOpenSlotsCount + settings.UnlockAttempts * settings.OpenSlotsCountPerAttempt);
        _currentChestData.AttemptsLeft = std::min(cutShort.Videos, settings.UnlockAttempts);
    } else {
        SpendChestRoomCurrency();
        // The keys are otherwise saved a few seconds later: a close in between would keep both the keys and the visit.
        KeysCurrencyHandler::Instance().SaveData();
    }
    SaveVisit();
}

void ChestRoomManager::TryOpenSlot() {
    if (_currentChestData.CanOpenSlotsCount <= 0)
        return;
    const Ref<RewardSO> reward = AddRewardToPlayer();
    --_currentChestData.CanOpenSlotsCount;
    ++_prizesInFlight;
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

void ChestRoomManager::LeaveChestRoom() {
    // A prize on its way keeps its opening saved until it lands, as the game may be closed before.
    _currentChestData = {};
    SaveVisit();
}

void ChestRoomManager::OnPrizePaid() {
    if (_prizesInFlight == 0)
        return;
    --_prizesInFlight;
    SaveVisit();
}

void ChestRoomManager::SaveVisit() {
    const int openings = _currentChestData.CanOpenSlotsCount + _prizesInFlight;
    const int videos = _currentChestData.AttemptsLeft;
    Stash::Save(VisitSaveKey, SavedVisit{.IsOpen = openings > 0 || videos > 0, .Openings = openings, .Videos = videos});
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
    if (!isWatched || !_currentChestData.AddSlots())
        return;
    SaveVisit();
    OnAddSlotsEvent.Raise();
}

}  // namespace throng
