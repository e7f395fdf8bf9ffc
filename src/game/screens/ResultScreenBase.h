#pragma once

#include "framework/levels/CommonLevelsManager.h"
#include "framework/ui/screens/ScreenBase.h"

#include <string>

namespace throng {

class Button;
class LevelBase;
class MainCurrencyRewardSO;
class Text;

/// What the win and lose screens share: they pay the level's coins once, and lead on to the next level.
class ResultScreenBase : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Show() override;

    /// Pays the reward, multiplied once more. Only the first payment of a result counts, and none once the result has
    /// been paid by other means.
    void CollectReward(float multiplier = 1);

protected:
    void Hide() override;

    virtual Ref<MainCurrencyRewardSO> CurrentReward() const = 0;
    virtual std::string CoinsText() const = 0;
    virtual bool ShouldShowChestRoom() const { return false; }
    virtual void TryShowChestRoom(Action<> callback) { callback(); }
    /// Called once the building of the next level has begun.
    virtual void CreateLevelCallback() {}
    /// The default request builds the level that the player has come to.
    virtual CommonCreateLevelInfo NextLevelRequest() const { return {}; }

    /// Leaves by way of the chest room and an ad, where those are due. Only the first call for a result counts.
    void FinishScreen();

    LevelBase& CurrentLevel() const;
    MainCurrencyRewardSO& Reward() const;
    bool IsPaid() const { return _isPaid; }

private:
    void OnNextButtonClicked();
    void VisitChestRoom();
    void ShowInterstitial();
    void CreateNextLevel();

    Ref<Button> _nextButton;
    Ref<Text> _coinsText;
    std::string _coinsTextFormat = "+{0}";
    GameObjectsSwitcher _multiplierSwitcher;  ///< On for normal levels only.

    Ref<LevelBase> _currentLevel;
    Ref<MainCurrencyRewardSO> _reward;
    int _result = 0;  ///< Which result is shown, as the debt that it pays knows it.
    bool _isPaid = false;
    bool _isFinishing = false;
};

}  // namespace throng
