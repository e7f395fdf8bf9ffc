#include "EconomyTest.h"
#include "framework/economy/prices/CurrencyPrices.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/save/Stash.h"

namespace throng {

namespace {

using Currency = EconomyTest;

TEST_F(Currency, BalancesSurviveAQuitAndAKill) {
    Boot();
    Coins().AddResource(12.5f);
    Keys().RemoveResource(1);
    QuitAndRestart();
    EXPECT_EQ(Coins().Balance(), 112.5f);
    EXPECT_EQ(Keys().Balance(), 1);

    Coins().SetResource(7);
    RunSeconds(5.5f);
    Restart();
    EXPECT_EQ(Coins().Balance(), 7);
}

TEST_F(Currency, AStoredIntegerIsConvertedAndAnyOtherTypeGivesTheDefault) {
    Boot();
    Stash::Save("CURRENCY_MAIN", 250, CurrenciesFile::SaveFilePath);
    Stash::Save("keys_currency", std::string("many"), CurrenciesFile::SaveFilePath);
    Stash::SaveCache();
    Restart();
    EXPECT_EQ(Coins().Balance(), 250);
    EXPECT_EQ(Keys().Balance(), 2);
    EXPECT_EQ(TakeErrors().size(), 1u);

    Restart();
    EXPECT_EQ(Stash::TryLoad<float>("CURRENCY_MAIN", CurrenciesFile::SaveFilePath), 250.0f);
}

TEST_F(Currency, AnyFiniteStoredBalanceLoadsAsSavedAndNoOtherNumber) {
    Boot();
    Stash::Save("CURRENCY_MAIN", -5151.0f, CurrenciesFile::SaveFilePath);
    Stash::Save("keys_currency", 3e38f, CurrenciesFile::SaveFilePath);
    Stash::SaveCache();
    Restart();
    EXPECT_EQ(Coins().Balance(), -5151);
    EXPECT_EQ(Keys().Balance(), 3e38f);

    // Too large for a float: only a damaged file holds such a number.
    WriteFile(SaveFolder() / CurrenciesFile::SaveFilePath, R"({"CURRENCY_MAIN": 1e300, "keys_currency": 7.0})");
    Restart();
    EXPECT_EQ(Coins().Balance(), 100);
    EXPECT_EQ(Keys().Balance(), 7);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("'CURRENCY_MAIN'")));
}

TEST_F(Currency, ChangesAreAnnouncedUnlessCollectedQuietly) {
    AddFile("Prize.asset", "{type: MainCurrencyRewardSO, amountToAdd: 30}");
    Boot();
    std::vector<std::string> events;
    Coins().OnSpendImplRefresh += Unowned([&] { events.emplace_back("refresh"); });
    Coins().UpdateBalance += Unowned(
        [&](CurrencyUpdateData data) { events.push_back(fmt::format("{}>{}", data.oldBalance, data.newBalance)); });

    Coins().CollectWithoutUpdateBalance(Assets().Load<RewardSO>("Prize"));
    EXPECT_FALSE(Coins().TrySpend(131));
    EXPECT_TRUE(Coins().TrySpend(130));
    EXPECT_EQ(events, (std::vector<std::string>{"130>0", "refresh"}));
}

}  // namespace

}  // namespace throng
