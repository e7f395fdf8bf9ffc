/*
 * Adds to the shared result flow what belongs to a win: coins that count up, progress towards a
 * skin, a video offer every few wins and the chest room. Initialize decides on the offer, Show
 * fills in the figures and subscribes, and Hide unsubscribes. The next button, a watched video and
 * a skin's reveal can each pay, and whichever comes first settles the result.
 */
#include "game/screens/ResultWinScreen.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/chests/ChestRoomManager.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/services/rate/RateManager.h"
#include "framework/shop/progress/ProgressSkinUiController.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/level/LevelBase.h"
#include "game/level/LocalStatisticsManager.h"
#include "game/level/OwedResultReward.h"
#include "game/screens/ChestRoomScreen.h"
#include "game/screens/CountingText.h"
#include "game/settings/GameSettings.h"

#include <utility>

namespace throng {

namespace {

const GameSettings& Settings() {
    return *GameManager::Instance()->GetConfig<GameSettings>();
}

}  // namespace

void ResultWinScreen::Describe(Fields& fields) {
    ResultScreenBase::Describe(fields);
    fields("skinUiController", _skinUiController);
    fields("rewardCounter", _rewardCounter);
    fields("multiplierText", _multiplierText);
    fields("multiplierTextFormat", _multiplierTextFormat);
    fields("finishedCharactersText", _finishedCharactersText);
    fields("finishedCharactersFormat", _finishedCharactersFormat);
    fields("rewardButton", _rewardButton);
    fields("rewardButtonText", _rewardButtonText);
    fields("rewardButtonFormat", _rewardButtonFormat);
    fields("rewardLevelShowFrequency", _rewardLevelShowFrequency);
    fields("rewardXButton", _rewardXButton);
}

void ResultWinScreen::Initialize(const ShowInfoPtr& data) {
    ResultScreenBase::Initialize(data);
    AdvanceVideoOffer();
}

void ResultWinScreen::Show() {
    ResultScreenBase::Show();
    // Needs the level and the reward that the base Show has just set.
    ShowFigures();
    _rewardButton->OnClick.AddUnique(Bind(this, &ResultWinScreen::OnRewardClicked));
    // A win that completes a skin leads to the reveal, so the rate popup is not tried then.
    if (!_skinUiController->IsNextFillIsFinal())
        RateManager::Instance().TryShowRatePopup();
    _skinUiController->OnShowProgressScreen.AddUnique(Bind(this, &ResultWinScreen::OnSkinRevealed));
    _skinUiController->OnProgressScreenCompleted.AddUnique(Bind(this, &ResultWinScreen::FinishScreen));
}

void ResultWinScreen::Hide() {
    ResultScreenBase::Hide();
    _rewardButton->OnClick -= Bind(this, &ResultWinScreen::OnRewardClicked);
    _skinUiController->OnShowProgressScreen -= Bind(this, &ResultWinScreen::OnSkinRevealed);
    _skinUiController->OnProgressScreenCompleted -= Bind(this, &ResultWinScreen::FinishScreen);
    // Ends the lifetime that the video callback is bound to, so a video that ends after this
    // cannot pay for a later result.
    _showing.Renew();
}

Ref<MainCurrencyRewardSO> ResultWinScreen::CurrentReward() const {
    return OwedResultReward::RewardOf(CurrentLevel(), /*isWin=*/true);
}

// Right only before payment, as when Show calls it: 100 in the balance and 50 to add give 150.
// Once paid, the reward would be counted twice.
std::string ResultWinScreen::CoinsText() const {
    return fmt::format("{:.0f}", MainMoneyHandler::Instance().Balance() + Reward().AmountToAdd());
}

bool ResultWinScreen::ShouldShowChestRoom() const {
    return ChestRoomManager::Instance().CanShowScreen();
}

// Asks again whether the room is due, because the screen has been hidden since FinishScreen asked.
// If not, the callback runs at once and the flow goes on to the ad.
void ResultWinScreen::TryShowChestRoom(Action<> callback) {
    if (!ShouldShowChestRoom()) {
        callback();
        return;
    }
    _skinUiController->HideProgress();
    // Tells CreateLevelCallback that there is a popup to take down. The chest room is left open
    // until the next level is being built.
    _shouldHideChestRoom = true;
    ScreensManager::Instance()->ShowPopup<ChestRoomScreen>()->OnComplete += callback;
}

void ResultWinScreen::CreateLevelCallback() {
    // Reads and clears the flag in one go, so a win without a chest room does not try to hide one.
    if (std::exchange(_shouldHideChestRoom, false))
        ScreensManager::Instance()->HidePopup<ChestRoomScreen>();
    _skinUiController->HideProgress();
}

bool ResultWinScreen::IsOfferDue(int winNumber) const {
    // The first test also guards the remainder against division by zero. At a frequency of 3, wins
    // 3, 6 and 9 are due.
    return _rewardLevelShowFrequency > 0 && winNumber % _rewardLevelShowFrequency == 0;
}

// Runs once for each Initialize, and counts this win unless its offer is put off.
void ResultWinScreen::AdvanceVideoOffer() {
    LocalStatisticsManager& statistics = LocalStatisticsManager::Instance();
    const int winNumber = statistics.RewardButtonLevelNumber() + 1;
    // A win that completes a skin ends in its reveal, so the offer waits for the next one.
    const bool isPostponed = IsOfferDue(winNumber) && _skinUiController->IsNextFillIsFinal();
    _rewardXButton.SwitchActivity(IsOfferDue(winNumber) && !isPostponed);
    // Leaving the counter alone is what postpones the offer. With a frequency of 3 and a stored 2,
    // this is win 3; if it completes a skin, 2 stays stored, and the next win is number 3 again
    // and gets the offer.
    if (!isPostponed)
        statistics.SetRewardButtonLevelNumber(winNumber);
}

void ResultWinScreen::ShowFigures() {
    const LevelBase& level = CurrentLevel();
    _rewardCounter->CountTo(ToInt(Reward().AmountToAdd()));
    _multiplierText->SetText(FormatText(_multiplierTextFormat, FormatNumber(Reward().RewardMultiplier(), "F1")));
    _finishedCharactersText->SetText(
        FormatText(_finishedCharactersFormat, level.FinishedCharactersCount(), level.Characters().size()));
    _rewardButtonText->SetText(FormatText(_rewardButtonFormat, Settings().AdRewardMultiplier()));
}

void ResultWinScreen::OnRewardClicked() {
    // Once the result is paid, a video could add nothing, so none is started.
    if (IsPaid())
        return;
    AdvertisementManager::Instance().ShowVideo(Bind(&_showing, [this](bool isWatched) { OnVideoEnded(isWatched); }),
                                               SnakeCaseScreenName());
}

void ResultWinScreen::OnVideoEnded(bool isWatched) {
    if (!isWatched)
        return;
    // The ad factor multiplies the level's own, and payment comes before FinishScreen, which can
    // hide the screen and reset the multiplier.
    CollectReward(static_cast<float>(Settings().AdRewardMultiplier()));
    FinishScreen();
}

// Pays the plain reward at once, which also rules out a video for this result. With a popup,
// FinishScreen follows when the progress screen completes.
void ResultWinScreen::OnSkinRevealed() {
    CollectReward();
    // With no popup to lead on, the screen's own buttons are the only way out.
    if (_skinUiController->HasRevealPopup())
        HideControlElements();
}

}  // namespace throng
