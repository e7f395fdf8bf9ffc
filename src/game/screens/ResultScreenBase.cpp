/*
 * Carries a finished level from its result to the next level. Show takes the level, its reward and
 * the number of its debt; CollectReward settles that debt; FinishScreen clears the level and goes
 * by way of the chest room, if one is due, to the ad and then to CreateNextLevel. Payment must
 * come before Hide, which resets the multiplier that it uses.
 */
#include "game/screens/ResultScreenBase.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelsManager.h"
#include "game/level/OwedResultReward.h"

#include <utility>

namespace throng {

void ResultScreenBase::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("nextButton", _nextButton);
    fields("coinsText", _coinsText);
    fields("coinsTextFormat", _coinsTextFormat);
    fields("multiplierSwitcher", _multiplierSwitcher);
}

void ResultScreenBase::Show() {
    ScreenBase::Show();
    _nextButton->OnClick.AddUnique(Bind(this, &ResultScreenBase::OnNextButtonClicked));
    // The subclasses' CurrentReward reads the level through CurrentLevel, so this must be set
    // first.
    _currentLevel = LevelBase::Current();
    _isPaid = false;
    _isFinishing = false;
    _reward = CurrentReward();
    _reward->SetRewardMultiplier(_currentLevel->CoinsMultiplier());
    // The finish owes the result already; a screen shown by other means owes it now.
    _result = OwedResultReward::OwedResult();
    // Zero means that no debt is open, so one is made here and its number read back.
    if (_result == 0) {
        OwedResultReward::Owe(*_currentLevel, _currentLevel->FinishInfo().IsWin);
        _result = OwedResultReward::OwedResult();
    }
    _multiplierSwitcher.SwitchActivity(_currentLevel->IsNormalLevel());
    _coinsText->SetText(FormatText(_coinsTextFormat, CoinsText()));
}

void ResultScreenBase::CollectReward(float multiplier) {
    // The flag is set before paying, so a later call, such as the next button after a skin's
    // reveal, pays nothing more.
    if (std::exchange(_isPaid, true))
        return;
    // The factor comes on top of the level's own: a level at 2 with a factor of 3 pays at 6.
    _reward->SetRewardMultiplier(_reward->RewardMultiplier() * multiplier);
    OwedResultReward::Pay(_result, *_reward);
}

void ResultScreenBase::Hide() {
    ScreenBase::Hide();
    _nextButton->OnClick -= Bind(this, &ResultScreenBase::OnNextButtonClicked);
    // The asset is shared, and its next user must get the plain amount.
    if (_reward)
        _reward->SetRewardMultiplier(1);
}

void ResultScreenBase::FinishScreen() {
    if (std::exchange(_isFinishing, true))
        return;
    // Asked before the level is cleared; the answer picks the route below.
    const bool isChestRoomDue = ShouldShowChestRoom();
    ScreensManager::Instance()->BlockUi();
    _currentLevel->PreClear();
    if (isChestRoomDue)
        ScreensManager::Instance()->HideCurrentScreen(Bind(this, &ResultScreenBase::VisitChestRoom));
    else
        ShowInterstitial();
}

LevelBase& ResultScreenBase::CurrentLevel() const {
    return *_currentLevel;
}

MainCurrencyRewardSO& ResultScreenBase::Reward() const {
    return *_reward;
}

void ResultScreenBase::OnNextButtonClicked() {
    CollectReward();
    FinishScreen();
}

void ResultScreenBase::VisitChestRoom() {
    // Lifts the block that FinishScreen set, so that the chest room can be used.
    ScreensManager::Instance()->UnBlockUi();
    TryShowChestRoom(Bind(this, &ResultScreenBase::ShowInterstitial));
}

void ResultScreenBase::ShowInterstitial() {
    AdvertisementManager::Instance().ShowInterstitial(SnakeCaseScreenName(),
                                                      Bind(this, &ResultScreenBase::CreateNextLevel));
}

void ResultScreenBase::CreateNextLevel() {
    LevelsManager::Instance()->CreateLevel(NextLevelRequest());
    CreateLevelCallback();
}

}  // namespace throng
