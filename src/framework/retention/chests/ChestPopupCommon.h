#pragma once

#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/retention/chests/ChestPopupElementCommon.h"
#include "framework/ui/screens/PopupBase.h"

namespace throng {

class ChestPopupRewardsAnimator;
class ChestReward;
class RewardChestModel;
class RewardUIElementBase;

struct ChestPopupShowInfo : ScreenBaseShowInfo {
    std::vector<Ref<ChestReward>> ChestRewards;
    Action<> Callback;  ///< Called once, at the end. Hiding the popup is up to it.
};

/// Drops chests one after another for the player to open, until the best reward comes out or none is left.
class ChestPopupCommon : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    ChestPopupState GetChestPopupState() const { return _chestPopupState; }
    void SetChestPopupState(ChestPopupState state);

protected:
    void Hide() override;
    virtual void BestRewardCollected();
    virtual void FinishCollect();

private:
    /// Null past the last chest.
    Ref<ChestReward> CurrentChestReward() const;
    void CreateChest();
    void DestroyChest();
    void DestroyRewards();
    bool CanOpen() const;
    void OpenChest();
    void OpenForAd();
    void ChestOpened();
    void RewardsCollected(bool hasBestReward);
    void DropNextChest();
    void Skip();

    GameObjectsSwitcher _bestRewardSwitcher;
    Ref<SceneObject> _modelRoot;
    Ref<SceneObject> _rewardsSpawnRoot;
    Ref<SceneObject> _bestRewardUiRoot;
    Ref<Button> _skipButton;
    Ref<Button> _openButton;
    Ref<Button> _openForAdButton;
    std::vector<Ref<ChestPopupElementCommon>> _chestPopupElements;
    Ref<ChestPopupRewardsAnimator> _rewardsAnimator;
    float _chestShowDelay = 0;         ///< Real seconds.
    float _delayToCreateNewChest = 1;  ///< Scaled seconds.
    float _closeDelay = 0;             ///< Real seconds.

    std::shared_ptr<ChestPopupShowInfo> _showInfo;
    std::size_t _chestIndex = 0;  ///< The first chest that has not been collected.
    Ref<RewardChestModel> _currentChest;
    ChestPopupState _chestPopupState = ChestPopupState::None;
    std::vector<Ref<RewardUIElementBase>> _createdRewards;
    Ref<RewardUIElementBase> _bestRewardUiElement;
    bool _isOver = true;  ///< Finished, skipped or hidden. A chest that is being opened still pays.
    RoutineHandle _pendingDrop;
    RoutineHandle _pendingCallback;
    Lifetime _showing;
};

}  // namespace throng
