#include "framework/chests/ChestRoomManager.h"

#include "engine/scene/AssetDatabase.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/core/math/RandomUtils.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/save/Stash.h"
#include "framework/startup/GameManager.h"

#include <algorithm>
#include <optional>

namespace throng {

namespace {

constexpr std::string_view VisitSaveKey = "chest_room_visit";

/// An opened chest, by its prize's name.
struct SavedChest {
    int Slot = 0;
    std::string Reward;
    bool IsPaid = false;

    void Describe(Fields& fields) {
        fields("slot", Slot);
        fields("reward", Reward);
        fields("isPaid", IsPaid);
    }
};

/// What is left of a visit that the player has not left, and what it has shown.
struct SavedVisit {
    bool IsOpen = false;
    int Openings = 0;
    int Videos = 0;
    /// The prizes not yet drawn, by attempt, and the best one; empty for a visit saved before the draw was.
    std::vector<std::vector<std::string>> Draw;
    std::string Best;
    std::vector<SavedChest> Opened;

    void Describe(Fields& fields) {
        fields("isOpen", IsOpen);
        fields("openings", Openings);
        fields("videos", Videos);
        fields("draw", Draw);
        fields("best", Best);
        fields("opened", Opened);
    }

    bool IsOwed() const {
        return std::ranges::any_of(Opened, [](const SavedChest& chest) { return !chest.IsPaid; });
    }
};

SavedVisit LoadVisit() {
    SavedVisit visit = Stash::Load(VisitSaveKey, SavedVisit{});
    // A damaged save may hold any numbers: a visit that is left has at most what a new one has.
    visit.Openings = std::max(0, visit.Openings);
    visit.Videos = std::max(0, visit.Videos);
    // One chest is opened once; a place that no room has is left to the screen, which shows what it has.
    std::vector<SavedChest> opened;
    for (SavedChest& chest : visit.Opened) {
        if (chest.Slot >= 0 && std::ranges::find(opened, chest.Slot, &SavedChest::Slot) == opened.end())
            opened.push_back(std::move(chest));
    }
    visit.Opened = std::move(opened);
    visit.IsOpen = visit.IsOpen && (visit.Openings > 0 || visit.Videos > 0 || visit.IsOwed());
    return visit;
}

/// Null for an empty name, or for a prize that the game no longer has.
Ref<RewardSO> RewardNamed(const std::string& name) {
    return name.empty() ? nullptr : Assets().TryLoad<RewardSO>(name);
}

/// The saved draw, unless a prize of it is gone or the settings now give the visit other attempts.
std::optional<ChestRoomChestData::RewardsByAttempt> DrawOf(const SavedVisit& visit, int attempts) {
    if (std::ssize(visit.Draw) != attempts + 1)
        return std::nullopt;
    ChestRoomChestData::RewardsByAttempt draw;
    for (const std::vector<std::string>& names : visit.Draw) {
        std::vector<Ref<RewardSO>>& rewards = draw.emplace_back();
        for (const std::string& name : names) {
            const Ref<RewardSO> reward = RewardNamed(name);
            if (!reward)
                return std::nullopt;
            rewards.push_back(reward);
        }
    }
    return draw;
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
    _opened.clear();
    const std::optional<ChestRoomChestData::RewardsByAttempt> savedDraw =
        cutShort.IsOpen ? DrawOf(cutShort, settings.UnlockAttempts) : std::nullopt;
    _currentChestData = {settings.StartOpenSlotsCount, settings.OpenSlotsCountPerAttempt, settings.UnlockAttempts,
                         savedDraw ? *savedDraw : DrawRewards()};
    if (cutShort.IsOpen) {
        // The attempt that is under way follows from the videos left. A visit saved without its draw, or with a prize
        // that is gone, draws anew; one that has nothing left to draw shows the best prize that it showed.
        if (savedDraw || (cutShort.Openings == 0 && cutShort.Videos == 0))
            _bestReward = RewardNamed(cutShort.Best);
        _currentChestData.CanOpenSlotsCount =
            std::min(cutShort.Openings,
                     settings.StartOpenSlotsCount + settings.UnlockAttempts * settings.OpenSlotsCountPerAttempt);
        _currentChestData.AttemptsLeft = std::min(cutShort.Videos, settings.UnlockAttempts);
        for (const SavedChest& chest : cutShort.Opened) {
            if (const Ref<RewardSO> reward = RewardNamed(chest.Reward))
                _opened.push_back({chest.Slot, reward, chest.IsPaid});
            else if (!chest.IsPaid)
                // A prize that the game no longer has is owed as its opening.
                ++_currentChestData.CanOpenSlotsCount;
        }
    } else {
        SpendChestRoomCurrency();
        // The keys are otherwise saved a few seconds later: a close in between would keep both the keys and the visit.
        KeysCurrencyHandler::Instance().SaveData();
    }
    SaveVisit();
}

void ChestRoomManager::TryOpenSlot(int slot) {
    if (_currentChestData.CanOpenSlotsCount <= 0 ||
        std::ranges::find(_opened, slot, &OpenedChest::Slot) != _opened.end())
        return;
    const Ref<RewardSO> reward = AddRewardToPlayer();
    --_currentChestData.CanOpenSlotsCount;
    if (reward)
        _opened.push_back({slot, reward, false});
    // The prize is owed from here on, whatever becomes of its flight.
    SaveVisit();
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
    // A prize on its way stays owed until it lands, as the game may be closed before.
    _currentChestData = {};
    std::erase_if(_opened, [](const OpenedChest& chest) { return chest.IsPaid; });
    SaveVisit();
}

void ChestRoomManager::OnPrizePaid(int slot) {
    const auto chest = std::ranges::find(_opened, slot, &OpenedChest::Slot);
    if (chest == _opened.end() || chest->IsPaid)
        return;
    chest->IsPaid = true;
    SaveVisit();
}

void ChestRoomManager::SaveVisit() {
    SavedVisit visit{.Openings = _currentChestData.CanOpenSlotsCount, .Videos = _currentChestData.AttemptsLeft};
    const auto nameOf = [](const Ref<RewardSO>& reward) { return reward ? reward->Path() : std::string(); };
    bool isNamed = true;
    for (const std::vector<Ref<RewardSO>>& rewards : _currentChestData.Rewards()) {
        std::vector<std::string>& names = visit.Draw.emplace_back();
        for (const Ref<RewardSO>& reward : rewards) {
            names.push_back(nameOf(reward));
            isNamed = isNamed && !names.back().empty();
        }
    }
    // A prize written in the settings themselves has no name to be found by: such a draw is made anew.
    if (!isNamed)
        visit.Draw.clear();
    visit.Best = nameOf(_bestReward);
    for (const OpenedChest& chest : _opened)
        visit.Opened.push_back({chest.Slot, nameOf(chest.Reward), chest.IsPaid});
    visit.IsOpen = visit.Openings > 0 || visit.Videos > 0 || visit.IsOwed();
    Stash::Save(VisitSaveKey, visit);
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
