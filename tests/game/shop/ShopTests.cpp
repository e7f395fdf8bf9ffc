/*
 * Plays the shops as a player would: taps a shop on the menu, taps an item's button, and checks
 * what is paid, owned and worn. The fixture adds four hats, one for each way of unlocking, and
 * boots the game in its constructor, so a test starts at the menu with none of them owned. An item
 * is found on the screen by its skin id, as in paid/Action. What is worn is read from the scene
 * objects under a character, on the shop's stage or in a running crowd.
 */
#include "engine/base/Files.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/Environment.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "game/shop/ShopGameStates.h"
#include "game/shop/ShopScreens.h"
#include "game/skins/SkinKinds.h"
#include "support/GameTest.h"
#include "support/TestFolders.h"

namespace throng {

namespace {

/// The shipped shops with a hat for each way of unlocking.
class Shop : public GameTest {
protected:
    Shop() {
        AddHat("paid", "Cap", "MainCurrency, value: 400");
        AddHat("watched", "Chef", "Ads, value: 2");
        AddHat("followed", "Party", "InstagramFollow, value: 1");
        AddHat("premium", "Wizard", "PremiumCurrency, value: 5");
        AddFile("Configs/Skins/hatSkins.asset", R"(
            type: SkinsResourcesConfig
            defaultSkins: [Skins/Hats/None]
            availableSkins: [Skins/Hats/None, paid, watched, followed, premium])");
        AddFile("Shop/RandomPrice.asset",
                "{type: IncreasedSpendMainValueSettings, mainCurrencyValue: 500, increaseDeltaValue: 250}");
        // Comes last, so that the game boots with all the files above in place.
        BootTrack();
    }

    // The way holds more than a type: "Ads, value: 2" lands behind "type: " and so fills two keys,
    // giving {type: Ads, value: 2}. The doubled braces are how a format string writes a single
    // one.
    void AddHat(const std::string& id, std::string_view model, std::string_view way) {
        AddFile(id + ".asset",
                fmt::format("{{type: HatsSkinReward, skin: {{skinId: {}}}, skinType: hat, skinGetInfos: [{{type: {}}}],"
                            " skinInfo: {{skinElements: [{{type: Hat, template: {{template: Models/Hats/{}}}}}]}}}}",
                            id, way, model));
    }

    void Touch(std::string_view name, float seconds = 0.5f) {
        TapObject(name);
        RunSeconds(seconds);
    }

    // The ad has to be up within the half second of Touch. The 4 seconds then let it run out
    // untouched, so it counts as watched.
    void WatchVideo(std::string_view button) {
        Touch(button);
        ASSERT_TRUE(IsOnScreen("RewardedAd/CloseAd"));
        RunSeconds(4);
    }

    void RestartGame() {
        QuitAndRestart();
        OpenMenu();
        RunSeconds(0.5f);
    }

    static MainMoneyHandler& Coins() { return MainMoneyHandler::Instance(); }
    static HatsSkinResourceHandler& Hats() { return HatsSkinResourceHandler::Instance(); }
    static std::string TextOf(std::string_view name) { return FindUiObject(name)->GetComponent<Text>()->GetText(); }
    static SceneObject& Preview() { return HairsGameStateEntity::Instance()->Stage().Characters().front()->Object(); }

    static bool PlayerReads(std::string_view words) {
        return std::ranges::any_of(ScreensManager::Instance()->Object().GetComponentsInChildren<Text>(),
                                   [words](const Ref<Text>& text) {
                                       return text->GetText().starts_with(words) && ProbeUi(text->Object()).IsVisible;
                                   });
    }

    // Joins the names of the active children, so "" means that nothing is worn there, and two hats
    // at once would give a name that matches neither.
    static std::string WornBy(SceneObject& character, std::string_view point = "HatPoint") {
        std::string names;
        for (const Ref<SceneObject>& object : character.FindDescendant(point)->Children())
            names += object->IsActive() ? object->Name() : "";
        return names;
    }

    // Grows the crowd to five, so the hat is checked on members who join in the run as well as on
    // the first.
    void ExpectRunningCrowdInHats(const std::string& hat) {
        StartRunning();
        GrowCrowdTo(5);
        RunTo(5);
        const auto members = Level().Object().GetComponentsInChildren<RunningCharacter>();
        EXPECT_EQ(members.size(), 5u);
        for (const Ref<RunningCharacter>& member : members)
            EXPECT_EQ(WornBy(member->Object()), hat);
        StopRunning();
    }
};

TEST_F(Shop, ABoughtSkinIsWornOnTheStageInTheRunAndAfterARestart) {
    // One coin short of the price of 400, and later exactly the price: the first must take
    // nothing, the second must leave 0.
    Coins().SetResource(399);
    Touch("HairsShop");
    Touch("paid/Action");
    EXPECT_TRUE(PlayerReads("Not enough coins"));
    EXPECT_EQ(Coins().Balance(), 399);
    EXPECT_FALSE(Hats().HasResource("paid"));

    Touch("premium/Action", 2);
    EXPECT_FALSE(Hats().HasResource("premium"));

    Coins().SetResource(400);
    Touch("paid/Action");
    EXPECT_EQ(Coins().Balance(), 0);
    EXPECT_EQ(WornBy(Preview()), "Cap(Clone)");

    // Choosing the default skin takes the hat off, and the paid one goes back on from its Face
    // without a second payment.
    Touch(Hats().Config()->DefaultSkins.front()->Id() + "/Face");
    EXPECT_EQ(WornBy(Preview()), "");
    EXPECT_FALSE(IsOnScreen("paid/Tick"));
    Touch("paid/Face");
    Touch("HairsShopScreen/Back");
    ExpectRunningCrowdInHats("Cap(Clone)");

    RestartGame();
    EXPECT_EQ(Coins().Balance(), 0);
    ExpectRunningCrowdInHats("Cap(Clone)");
}

TEST_F(Shop, AFingerThatLandsAsAShopOpensDoesNotSpoilTheNextRun) {
    TouchScreen& screen = TestDevice().Touch();
    const Vector2 button = TouchPointOf("HairsShop").value();
    screen.Press(0, button);
    RunFrames(3);
    screen.Release(0, button);
    // The second finger goes down and up with no frame in between, while the shop is opening. The
    // run afterwards shows that neither touch has stuck.
    screen.Press(1, {540, 900});
    screen.Release(1, {540, 900});
    RunSeconds(1);

    Touch("HairsShopScreen/Back");
    ExpectRunningCrowdInHats("");
}

TEST_F(Shop, OnlyVideosThatAreWatchedToTheEndCount) {
    Touch("HairsShop", 3);
    Touch("watched/Action");
    Touch("RewardedAd/CloseAd", 3);
    EXPECT_EQ(TextOf("watched/Videos/Label"), "0/2");

    WatchVideo("watched/Action");
    EXPECT_EQ(TextOf("watched/Videos/Label"), "1/2");
    EXPECT_EQ(WornBy(Preview()), "");

    // One of the two videos was watched before this restart and one comes after it, so the hat is
    // won only if the count was saved.
    RestartGame();
    Touch("HairsShop", 3);
    WatchVideo("watched/Action");
    EXPECT_EQ(WornBy(Preview()), "Chef(Clone)");

    RunSeconds(3);
    WatchVideo("Hats/GetMoney");
    EXPECT_EQ(Coins().Balance(), Assets().Load<MainCurrencyRewardSO>("Rewards/ShopVideo")->Amount());
}

TEST_F(Shop, WithNoVideoOrNoNetworkNothingChangesAndThePlayerIsTold) {
    // Kept under a second name, because each case below writes Sdk/Mediation anew and extends this
    // copy.
    AddFile("Sdk/ShippedMediation.prefab", ReadFile(ShippedAssetsFolder() / "Sdk/Mediation.prefab").value());
    const std::tuple<const char*, const char*, bool, const char*> cases[] = {
        {"watched/Action", "failsToDisplay: true", true, "No video"},
        {"watched/Action", "hasFill: false", true, "No video"},
        {"Hats/GetMoney", "hasFill: false", true, "No video"},
        {"watched/Action", "hasFill: false", false, "No internet"},
        {"followed/Action", "hasFill: false", false, "No internet"}};
    for (const auto& [button, sdk, isOnline, message] : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", button, sdk));
        AddFile("Sdk/Mediation.prefab",
                fmt::format("{{extends: Sdk/ShippedMediation, components: {{LocalMediationSdk: {{{}}}}}}}", sdk));
        TestDevice().HasNetwork = isOnline;
        // Starts the game with the settings just written. No case may change anything, so the next
        // still begins with four hats to buy, 0/2 videos and no coins.
        RestartGame();
        Touch("HairsShop", 1);
        Touch(button);
        EXPECT_TRUE(PlayerReads(message));
        RunSeconds(1.5f);
        EXPECT_EQ(Hats().NotPurchasedSkins().size(), 4u);
        EXPECT_EQ(TextOf("watched/Videos/Label"), "0/2");
        EXPECT_EQ(Coins().Balance(), 0);
    }
    EXPECT_TRUE(TestDevice().OpenedLinks.empty());
}

TEST_F(Shop, FollowingOpensThePageAndGivesTheSkinASecondLater) {
    Touch("HairsShop");
    Touch("followed/Action", 0.8f);
    EXPECT_EQ(TestDevice().OpenedLinks, std::vector<std::string>{"https://example.org/throng/pictures"});
    EXPECT_FALSE(Hats().HasResource("followed"));
    // Not yet given after 0.8 seconds, but worn after 0.8 + 0.4 = 1.2: the two checks hold the
    // second between them.
    RunSeconds(0.4f);
    EXPECT_EQ(WornBy(Preview()), "Party(Clone)");
}

TEST_F(Shop, ASkinOfTheProgressBarSaysSoUntilItIsOwned) {
    const Ref<ISkinReward> skin = DefaultSkinResourceHandler::Instance().GetProgressSkin();
    Touch("SetsShop");
    EXPECT_TRUE(IsOnScreen(skin->Id() + "/ProgressHint"));

    Touch("SetsShopScreen/Back");
    skin->Collect();
    Touch("SetsShop");
    EXPECT_FALSE(IsOnScreen(skin->Id() + "/ProgressHint"));
}

TEST_F(Shop, ARandomUnlockCostsMoreEachTimeOnItsOwnPageOnly) {
    Touch("HairsShop");
    Touch("Hats/UnlockRandom");
    EXPECT_TRUE(PlayerReads("Not enough coins"));
    EXPECT_EQ(Hats().NotPurchasedSkins().size(), 4u);

    // The toast ends during this search, and must not lift its block.
    Coins().SetResource(2000);
    // The first price is 500, so 2000 - 500 = 1500 remain. The block and the bare head of the
    // preview show that the search is still running.
    Touch("Hats/UnlockRandom");
    EXPECT_TRUE(ScreensManager::Instance()->IsUiBlocked());
    EXPECT_EQ(WornBy(Preview()), "");
    ASSERT_TRUE(RunUntil([] { return !ScreensManager::Instance()->IsUiBlocked(); }));
    EXPECT_NE(WornBy(Preview()), "");
    EXPECT_EQ(Coins().Balance(), 1500);

    // The game ends in the middle of this search, and the skin is not lost.
    Touch("Hats/UnlockRandom");
    RestartGame();
    // The second price is 500 + 250 = 750, so 1500 - 750 = 750 remain. Payment and skin both
    // outlast the restart: two of the four hats are left to buy.
    EXPECT_EQ(Coins().Balance(), 750);
    EXPECT_EQ(Hats().NotPurchasedSkins().size(), 2u);

    Touch("HairsShop");
    EXPECT_EQ(TextOf("Hats/UnlockRandom/Label"), "Unlock random\n1000");
    Touch("CloaksTab");
    Touch("Cloaks/UnlockRandom");
    // The cloaks still start at 500, so 750 is enough and 250 remain; at the hats' price of 1000
    // this tap would buy nothing.
    EXPECT_EQ(Coins().Balance(), 250);
}

TEST_F(Shop, ABadgeShowsUntilTheFirstVisitAndThenWhileSomethingIsAffordable) {
    EXPECT_TRUE(IsOnScreen("HairsShop/Badge"));
    Touch("HairsShop");
    Touch("HairsShopScreen/Back");
    EXPECT_FALSE(IsOnScreen("HairsShop/Badge"));
    EXPECT_TRUE(IsOnScreen("ColorShop/Badge"));

    // 400 is exactly the price of the hat paid, so the shop has something affordable again.
    Coins().SetResource(400);
    RunFrames(2);
    EXPECT_TRUE(IsOnScreen("HairsShop/Badge"));
}

TEST_F(Shop, EachShopTakesTheLevelsPlaceAndGivesItBack) {
    for (const std::string shop : {"ColorShop", "SetsShop", "HairsShop", "FatalityShop"}) {
        SCOPED_TRACE(shop);
        // Switched on in each round, so that the fog found after leaving is what the shop gave
        // back.
        CurrentEnvironment().Fog.IsOn = true;
        Touch(shop);
        EXPECT_FALSE(Level().Object().IsActive());
        EXPECT_FALSE(CurrentEnvironment().Fog.IsOn);
        Touch(shop + "Screen/Back");
        EXPECT_TRUE(GameContainer::Instance()->MainCamera()->IsActiveAndEnabled());
        EXPECT_TRUE(CurrentEnvironment().Fog.IsOn);
    }
    ExpectRunningCrowdInHats("");
}

TEST_F(Shop, GlovesAreWornOnlyOnTheirPageWhichTheShopReopensOn) {
    Touch("HairsShop");
    EXPECT_EQ(WornBy(Preview(), "LeftHand"), "");
    Touch("GlovesTab");
    // Left on the gloves page; the header at the next visit shows that the shop kept it.
    Touch("HairsShopScreen/Back");
    Touch("HairsShop");
    EXPECT_EQ(TextOf("HairsShopScreen/Header"), "GLOVES");
    EXPECT_NE(WornBy(Preview(), "LeftHand"), "");
    Touch("HatsTab");
    EXPECT_EQ(WornBy(Preview(), "LeftHand"), "");
}

}  // namespace

}  // namespace throng
