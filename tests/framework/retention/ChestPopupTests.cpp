/*
 * Plays through the chest popup: opening a chest, opening another for a video, skipping, and
 * closing early. The fixture writes chests whose outcome is fixed and opens the sample. Show()
 * puts a row of them on screen, and the tests tap buttons and compare coins, the popup's state,
 * the callback count and the misses kept by each chest.
 */
#include "RewardSampleTest.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/economy/rewards/ChestReward.h"
#include "framework/retention/chests/ChestPopupCommon.h"
#include "framework/retention/chests/ChestPopupRewardsAnimator.h"

namespace throng {

namespace {

using testing::ElementsAre;

class ChestPopup : public RewardSampleTest {
protected:
    ChestPopup() : RewardSampleTest("Samples/ChestPopup") {
        // Chances of 1 and 0 take the luck out of the draw: Plain gives a coin reward and Lucky
        // gives the key. Spare's second entry has no rewards, and Empty has no entries.
        AddChest("Plain", "rewardsChanceInfos: [{chance: 1, rewards: {rewards: [Rewards/Coin]}}, "
                          "{chance: 0, rewards: {rewards: [Rewards/Key]}}]");
        AddChest("Spare", "rewardsChanceInfos: [{chance: 1, rewards: {rewards: [Rewards/Coin]}}, {chance: 0}]");
        AddChest("Lucky", "rewardsChanceInfos: [{chance: 0, rewards: {rewards: [Rewards/Coin]}}, "
                          "{chance: 1, rewards: {rewards: [Rewards/Key]}}]");
        AddChest("Empty", "rewardsChanceInfos: []\nbestUiElement: null");
        Open();
    }

    void AddChest(const std::string& name, std::string_view chances) {
        // The overrides are appended as further lines of the asset, so chances may hold several
        // fields separated by line breaks.
        AddFile(name + ".asset", fmt::format("extends: Samples/Rewards/Chests/First\nchestId: {}\n{}", name, chances));
    }

    void Show(const std::vector<std::string>& chests) {
        _info = std::make_shared<ChestPopupShowInfo>();
        for (const std::string& name : chests)
            _info->ChestRewards.push_back(Assets().Load<ChestReward>(name));
        // Callbacks is not reset between calls, so a test that shows two popups sees their sum.
        _info->Callback = Unowned([this] { ++Callbacks; });
        Popup = ScreensManager::Instance()->ShowPopup<ChestPopupCommon>(_info);
    }

    void OpenFirstChest() {
        RunSeconds(1);
        TapObject("Open");
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_TRUE(RunUntil([] { return IsOnScreen("OpenForAd"); }));
    }

    std::vector<int> Misses() const {
        std::vector<int> counts;
        for (const Ref<ChestReward>& chest : _info->ChestRewards)
            counts.push_back(chest->OpenTriesCount());
        return counts;
    }

    Ref<ChestPopupCommon> Popup;
    int Callbacks = 0;

private:
    std::shared_ptr<ChestPopupShowInfo> _info;
};

TEST_F(ChestPopup, TheBestRewardEndsTheRowAndResetsEveryChest) {
    Show({"Plain", "Lucky", "Spare"});
    Assets().Load<ChestReward>("Spare")->SetOpenTriesCount(4);
    OpenFirstChest();
    EXPECT_EQ(Coins(), 3);
    // Plain has missed once, Lucky is untouched and Spare keeps the 4 set above. Once Lucky yields
    // the key, all three go back to 0, including Spare, which was never opened.
    EXPECT_THAT(Misses(), ElementsAre(1, 0, 4));

    TapObject("OpenForAd");
    EndVideo(true);
    ASSERT_TRUE(RunUntil([this] { return Callbacks == 1; }));
    EXPECT_EQ(KeysCurrencyHandler::Instance().Balance(), 1);
    EXPECT_EQ(Coins(), 5);
    EXPECT_THAT(Misses(), ElementsAre(0, 0, 0));
}

TEST_F(ChestPopup, SkippingCountsOnceForEachUnopenedChestAndEndsTheOffer) {
    Show({"Plain", "Lucky", "Spare"});
    OpenFirstChest();
    TapObject("Skip");
    // The offer is over after the first skip, so neither this tap nor the one on OpenForAd may
    // count a miss or start a video.
    TapObject("Skip");
    TapAndWait("OpenForAd", 1);
    EXPECT_FALSE(IsOnScreen("RewardedAd"));
    EXPECT_THAT(Misses(), ElementsAre(1, 1, 1));
    EXPECT_EQ(Callbacks, 1);
}

TEST_F(ChestPopup, ASkipBetweenTwoChestsCountsOnlyThoseNotYetOpened) {
    Show({"Plain", "Lucky", "Spare"});
    RunSeconds(1);
    TapObject("Open");
    ASSERT_TRUE(RunUntil([this] { return Misses().front() == 1; }));
    ASSERT_EQ(Popup->GetChestPopupState(), ChestPopupState::Rewarding);
    // The button is hidden meanwhile, but another layout may show it.
    Popup->Object().FindDescendant("Skip")->GetComponent<Button>()->OnClick.Raise();
    // Plain already had its miss from being opened and must not get a second one. The skip adds
    // one each to Lucky and Spare.
    EXPECT_THAT(Misses(), ElementsAre(1, 1, 1));
    ASSERT_TRUE(RunUntil([this] { return Callbacks == 1; }));
}

TEST_F(ChestPopup, ASecondCollectNeitherPaysAgainNorCallsBackEarly) {
    Show({"Plain"});
    RunSeconds(1);
    TapObject("Open");
    ASSERT_TRUE(RunUntil([this] { return Popup->GetChestPopupState() == ChestPopupState::Rewarding; }));
    const auto animator = Popup->Object().GetComponentInChildren<ChestPopupRewardsAnimator>();
    // Two collects in a row must pay the 3 coins once. The popup is still in Rewarding right after
    // them, and the callback comes later.
    animator->CollectReward();
    animator->CollectReward();
    EXPECT_EQ(Popup->GetChestPopupState(), ChestPopupState::Rewarding);
    ASSERT_TRUE(RunUntil([this] { return Callbacks == 1; }));
    EXPECT_EQ(Coins(), 3);
}

TEST_F(ChestPopup, OpenWaitsForTheChestAndNoRewardsCallBackAtOnce) {
    Show({});
    EXPECT_EQ(Callbacks, 1);
    Popup->ClosePopup();

    Show({"Empty"});
    RunSeconds(0.21f);
    // At 0.21 seconds the chest does not yet accept a tap, and the early tap is not remembered.
    // The same tap a second later opens it, and a chest without rewards goes on to Finish.
    TapAndWait("Open", 1);
    EXPECT_EQ(Popup->GetChestPopupState(), ChestPopupState::Closed);
    TapObject("Open");
    ASSERT_TRUE(RunUntil([this] { return Popup->GetChestPopupState() == ChestPopupState::Finish; }, 1));

    // Hiding withdraws the callback that is still to come.
    Popup->ClosePopup();
    RunSeconds(1);
    EXPECT_EQ(Callbacks, 1);
}

}  // namespace

}  // namespace throng
