#pragma once

#include "engine/base/Event.h"
#include "framework/chests/ChestRoomChestData.h"
#include "framework/chests/ChestRoomSettings.h"
#include "framework/core/singletons/Singleton.h"

namespace throng {

/// The rules of the chest room: keys buy a few openings, and each video a few more. A visit's openings and videos are
/// saved until the player leaves the room, so that a game closed in it opens the room again at its next start, with
/// what was left of the visit, instead of keeping the keys that paid for it.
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
    /// Spends the keys and draws every reward of the visit; or takes up the visit that a close cut short, for nothing.
    void OpenChestRoom();
    void TryOpenSlot();
    /// Asks for a video.
    void TryAddSlots();
    void FinishChestRoom();
    /// The player leaves the room, and what is left of the visit with it, but for the prizes that have not landed.
    void LeaveChestRoom();
    /// A slot's prize has landed. Until then its opening counts as unused, so that a close in between gives it back.
    void OnPrizePaid();
    /// Draws the current attempt's next reward without counting an opening. An empty draw gives a base reward.
    Ref<RewardSO> AddRewardToPlayer();

    const ChestRoomChestData& CurrentChestData() const { return _currentChestData; }
    const ChestRoomSettings& GetChestRoomSettings() const { return *_chestRoomSettings; }
    /// Null when this visit has none.
    Ref<RewardSO> BestReward() const { return _bestReward; }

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
    int _prizesInFlight = 0;
};

}  // namespace throng
