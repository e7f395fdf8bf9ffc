/*
 * Buys upgrades through the models that the idle progression manager hands to its cards, and plays
 * the tap level those upgrades belong to. Most of the tests boot with a small configuration of two
 * upgrades and compare model state, price text and balance after purchases, a reset, a video or a
 * burst of income. The last one spawns the sample level instead and taps on its objects.
 */
#include "engine/render/Camera.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/retention/tapidle/CommonIdlerLevelAddMoneyController.h"
#include "framework/retention/tapidle/IdleProgressionManager.h"
#include "support/CanvasTouch.h"
#include "support/ServicesTest.h"

namespace throng {

namespace {

using namespace Idle;

class TapIdleTest : public ServicesTest {
protected:
    static IdleProgressionManager& Upgrades() { return IdleProgressionManager::Instance(); }
    static MainMoneyHandler& Money() { return MainMoneyHandler::Instance(); }

    // Force costs 10, 20 and 30 for its three levels and may not get 2 levels ahead of Speed,
    // whose single level is free. The order of the two entries matters, as the tests take Force as
    // model 0 and Speed as model 1.
    void BootWithUpgrades(const std::string& offers = "None") {
        UseConfigs({"Configs/MainCurrency"});
        AddConfig("Upgrades", R"(
            type: IdleProgressionConfig
            priceMultiplier: 2
            adDistributionType: )" +
                                  offers + R"(
            configs:
              - upgradeType: Force
                spendSettings: {type: SpendMainValueSettingsBase}
                priceCurve: {linear: [[0, 10], [3, 40]]}
                restrictInfos: [{withType: Speed, levelDiff: 2}]
              - {upgradeType: Speed, spendSettings: {type: SpendMainValueSettingsBase}, priceCurve: [[0, 0], [1, 5]]})");
        Boot();
    }
};

TEST_F(TapIdleTest, AnUpgradeStopsAtItsRestrictionAndAtItsLastLevel) {
    BootWithUpgrades();
    Money().AddResource(100);
    IdleProgressionUiModel& force = Upgrades().Models()[0];
    IdleProgressionUiModel& speed = Upgrades().Models()[1];
    // Two taps cost 10 + 20 and leave 70. The third is refused by the restriction, not by the
    // price, since Force is then at 2 and Speed at 0.
    for (int tap = 0; tap < 3; ++tap)
        force.TryBuy();
    EXPECT_EQ(force.State, IdleCardStates::Locked);
    EXPECT_EQ(Money().Balance(), 70);

    EXPECT_EQ(speed.PriceText, "FREE");
    speed.TryBuy();
    // Speed at level 1 frees one more level of Force, for 30. The second call meets the last level
    // and takes nothing, so 40 stays.
    force.TryBuy();
    force.TryBuy();
    EXPECT_EQ(force.PriceText, "MAX");
    EXPECT_EQ(Money().Balance(), 40);
}

TEST_F(TapIdleTest, AResetKeepsTheRealLevelAndItsDearerPricesAreSaved) {
    BootWithUpgrades();
    Upgrades().IncreaseLevel(IdleProgressionType::Force);
    Upgrades().IncreaseLevel(IdleProgressionType::Force);
    Upgrades().ResetLevels();
    QuitAndRestart();
    const IdleProgressionUiModel& force = Upgrades().Models()[0];
    // The level that sets the price starts again at 0, while the text goes on from the real level:
    // 2 gained, shown as 3. One reset doubles the first price, 10 * priceMultiplier = 20.
    EXPECT_EQ(force.Level, 0);
    EXPECT_EQ(force.LevelText, " 3");
    EXPECT_EQ(force.Price, 20);
}

TEST_F(TapIdleTest, AVideoBuysALockedUpgradeAndTheOfferThenRests) {
    // No money is added here, so Force at price 10 stays out of reach except through a video.
    BootWithUpgrades("AllAvailable");
    IdleProgressionUiModel& force = Upgrades().Models()[0];
    ASSERT_TRUE(RunUntil([&] { return force.State == IdleCardStates::ADS; }));
    force.TryBuy();
    ASSERT_TRUE(RunUntil([&] { return force.Level == 1; }));
    RunSeconds(2);
    EXPECT_EQ(force.State, IdleCardStates::Locked);

    // Moving the clock changes no model by itself; the refresh makes the manager look at the offer
    // again.
    TestDevice().Clock += std::chrono::seconds(31);
    Upgrades().Refresh();
    EXPECT_EQ(force.State, IdleCardStates::ADS);
}

TEST_F(TapIdleTest, ABurstOfBalanceChangesCostsTwoRefreshes) {
    BootWithUpgrades();
    const IdleProgressionUiModel& force = Upgrades().Models()[0];
    RunSeconds(2);
    int refreshes = 0;
    Upgrades().OnRefreshEvent += Unowned([&](const IdleProgressionUiModels&) { ++refreshes; });
    for (int coin = 0; coin < 10; ++coin)
        Money().AddResource(1);
    RunFrames(2);
    // Ten changes end in two refreshes. The unlocked state shows that the last of them saw the
    // tenth coin, because the balance then just reaches the price of 10.
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(force.State, IdleCardStates::Unlocked);
}

TEST_F(TapIdleTest, OnlyTapsOnOpenGroundPayAndTheIncomeCardRaisesThem) {
    AddFile("Sample.prefab", R"(
        children:
          - {template: Samples/Meters/GameManager}
          - {name: CommonLevelsManager, components: {CommonLevelsManager: }}
          - {template: Samples/Meters/ScreensManager}
          - {name: Sample, components: {MeterSample: {screen: TapIdleSampleScreen}}})");
    Boot();
    Spawn("Sample");
    RunSeconds(0.4f);
    const Ref<CommonLevel> level = CommonLevelsManager::Instance()->CurrentLevel();
    // The point is raised by half a unit to hit the body of the chest, not the ground at its
    // origin.
    const Vector3 chest = level->Object().Find("Chest")->Position() + Axis::Up * 0.5f;
    Tap(Vector2(level->Object().GetComponentInChildren<Camera>()->WorldToScreenPoint(chest)));
    EXPECT_EQ(Money().Balance(), 0);

    for (int tap = 0; tap < 4; ++tap)
        TapObject("Pad");
    // Four taps pay 5 each. The income card then costs the whole 20, and the next tap pays 12.
    EXPECT_EQ(Money().Balance(), 20);
    TapObject("Header");
    EXPECT_EQ(Money().Balance(), 0);
    TapObject("Pad");
    RunSeconds(2);
    EXPECT_EQ(Money().Balance(), 12);

    level->GetComponent<CommonIdlerLevelAddMoneyController>()->FinishLevel({});
    TapObject("Pad");
    RunSeconds(2);
    // A finished level pays for no more taps, so the balance stays at 12.
    EXPECT_EQ(Money().Balance(), 12);
}

}  // namespace

}  // namespace throng
