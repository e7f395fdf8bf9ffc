#pragma once

#include "framework/shop/progress/ProgressSkinInfo.h"
#include "framework/skins/ISkinReward.h"
#include "game/screens/ResultScreenBase.h"

#include <string>

namespace throng {

class CountingText;
class ProgressSkinUiController;

/// Tells the win screen which skin this win works towards.
class FinishWinScreenInfo : public ScreenBaseShowInfo, public IUiProgressSkinInfo {
public:
    Ref<ISkinReward> Reward() const override { return _reward; }
    void SetReward(Ref<ISkinReward> reward) { _reward = reward; }

private:
    Ref<ISkinReward> _reward;
};

/// Pays for a won level, fills the bar of the next skin, and now and then offers to multiply the pay for a video.
class ResultWinScreen : public ResultScreenBase {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

protected:
    void Hide() override;
    Ref<MainCurrencyRewardSO> CurrentReward() const override;
    /// The balance that the player will have once paid.
    std::string CoinsText() const override;
    bool ShouldShowChestRoom() const override;
    void TryShowChestRoom(Action<> callback) override;
    void CreateLevelCallback() override;

private:
    bool IsOfferDue(int winNumber) const;
    void AdvanceVideoOffer();
    void ShowFigures();
    void OnRewardClicked();
    void OnVideoEnded(bool isWatched);
    void OnSkinRevealed();

    Ref<ProgressSkinUiController> _skinUiController;
    Ref<CountingText> _rewardCounter;
    Ref<Text> _multiplierText;
    std::string _multiplierTextFormat = "x{0}";
    Ref<Text> _finishedCharactersText;
    std::string _finishedCharactersFormat = "{0}/{1}";
    Ref<Button> _rewardButton;
    Ref<Text> _rewardButtonText;
    std::string _rewardButtonFormat = "x{0}";
    int _rewardLevelShowFrequency = 3;  ///< Wins from one offer of a video to the next; 0 for no offers.
    GameObjectsSwitcher _rewardXButton;

    bool _shouldHideChestRoom = false;
    Lifetime _showing;  ///< A video pays only for the result that it was started from.
};

}  // namespace throng
