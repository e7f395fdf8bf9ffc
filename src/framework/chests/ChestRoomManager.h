#pragma once

#include "engine/base/Event.h"
#include "framework/chests/ChestRoomChestData.h"
#include "framework/chests/ChestRoomSettings.h"
#include "framework/core/singletons/Singleton.h"

namespace throng {

/// A chest of the visit that has been opened: its place in the room, its prize, and whether that has landed.
struct OpenedChest {
    int Slot = 0;
    Ref<RewardSO> Reward;
    bool IsPaid = false;
};

/// The rules of the chest room: keys buy a few openings, and each video a few more. A visit is saved until the player
/// leaves the room, with its draw and its opened chests, so that a game closed in it opens the room again at its next
/// start as it was, with the same prizes, instead of keeping the keys that paid for it or drawing anew.
class ChestRoomManager : public Singleton<ChestRoomManager> {
public:
    static constexpr const char* AddSlotsPlacement = "chest_room_add_slots";

    /// The reward is null only when the settings have no base reward.
    Event<Ref<RewardSO>> OnOpenSlotEvent;
    Event<> OnBaseSlotsIsOver;        ///< No opening is left, but a video is.
    Event<> OnAdditionalSlotsIsOver;  ///< Neither is left.
    Event<> OnAddSlotsEvent;

    void Initialize() override;

    /// Enough keys, or a visit that a close cut short.
    bool CanShowScreen() const;
    /// The game was closed in the room, and the visit has openings or videos left.
    static bool IsVisitCutShort();
    /// Spends the keys and draws every reward of the visit; or takes up the visit that a close cut short, for nothing,
    /// with its draw.
    void OpenChestRoom();
    /// Opens the chest in that place of the room, if an opening is left.
    void TryOpenSlot(int slot);
    /// Asks for a video.
    void TryAddSlots();
    void FinishChestRoom();
    /// The player leaves the room, and what is left of the visit with it, but for the prizes that have not landed.
    void LeaveChestRoom();
    /// That slot's prize has landed. Until then it is saved as owed, so that a close in between pays it at the next
    /// start, in the room that comes back.
    void OnPrizePaid(int slot);
    /// Draws the current attempt's next reward without counting an opening. An empty draw gives a base reward.
    Ref<RewardSO> AddRewardToPlayer();

    const ChestRoomChestData& CurrentChestData() const { return _currentChestData; }
    const ChestRoomSettings& GetChestRoomSettings() const { return *_chestRoomSettings; }
    /// Null when this visit has none.
    Ref<RewardSO> BestReward() const { return _bestReward; }
    /// In the order in which they were opened.
    const std::vector<OpenedChest>& OpenedChests() const { return _opened; }

protected:
    virtual void SpendChestRoomCurrency();

private:
    ChestRoomChestData::RewardsByAttempt DrawRewards();
    void OnVideoEnded(bool isWatched);
    /// Saves what is left of the visit, or that nothing is.
    void SaveVisit();

    Ref<ChestRoomSettings> _chestRoomSettings;
    Ref<RewardSO> _bestReward;
    ChestRoomChestData _currentChestData;
    std::vector<OpenedChest> _opened;
};

}  // namespace throng
