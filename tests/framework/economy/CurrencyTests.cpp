/*
 * Tests how currency balances are stored, loaded and announced. Several tests change a balance or
 * write the save data directly, restart the engine and read the balance again; Restart alone
 * stands for a run that was killed, QuitAndRestart for an orderly end. Coins start at 100 and keys
 * at 2, so those numbers after a restart mean that the default was used.
 */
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
    // No quit follows, so the new balance must reach the disk by itself within this time.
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

    // Read as a float after one more start: the integer was also replaced in the save, not merely
    // converted in memory.
    Restart();
    EXPECT_EQ(Stash::TryLoad<float>("CURRENCY_MAIN", CurrenciesFile::SaveFilePath), 250.0f);
}

TEST_F(Currency, ABalanceThatNoBalanceCanHoldIsRefusedOnceAndGivesTheDefault) {
    struct Case {
        std::string_view Stored;
        std::optional<float> Loaded;  ///< Nothing where it is refused.
    };
    // The same number is accepted as 250 or with a fraction, so the range decides and not the
    // spelling. 3e38 would still fit a float but is refused all the same, and the last two do not
    // even fit a signed 64-bit integer.
    const Case cases[] = {
        {"0.0", 0.0f},
        {"12.5", 12.5f},
        {"16777216.0", 16'777'216.0f},
        {"250", 250.0f},
        {"-5151.0", {}},
        {"-1e308", {}},
        {"3e38", {}},
        {"1e300", {}},
        // A float holds no whole number beyond the one before.
        {"16777217", {}},
        {"9223372036854775807", {}},
        {"-9223372036854775809", {}},
        {"18446744073709551616", {}},
    };
    Boot();
    const auto refusals = [&] {
        return std::ranges::count_if(LogLines(), [](const std::string& line) {
            return line.find("which a balance cannot hold") != std::string::npos;
        });
    };
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored);
        // Fills both currencies with the same text, so a bad value is refused twice, once for
        // each.
        WriteFile(SaveFolder() / CurrenciesFile::SaveFilePath,
                  fmt::format(R"({{"CURRENCY_MAIN": {0}, "keys_currency": {0}}})", stored));
        // The log runs on through all cases, so only the growth since this point counts.
        const auto before = refusals();
        Restart();
        EXPECT_EQ(Coins().Balance(), loaded.value_or(100));
        EXPECT_EQ(Keys().Balance(), loaded.value_or(2));
        EXPECT_EQ(refusals() - before, loaded ? 0 : 2);

        // The default stands in its place.
        RunFrames(2);
        Restart();
        EXPECT_EQ(Keys().Balance(), loaded.value_or(2));
        // Still the same number after the second start: the refused value was overwritten and is
        // not met again.
        EXPECT_EQ(refusals() - before, loaded ? 0 : 2);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Currency, ChangesAreAnnouncedUnlessCollectedQuietly) {
    AddFile("Prize.asset", "{type: MainCurrencyRewardSO, amountToAdd: 30}");
    Boot();
    std::vector<std::string> events;
    Coins().OnSpendImplRefresh += Unowned([&] { events.emplace_back("refresh"); });
    Coins().UpdateBalance += Unowned(
        [&](CurrencyUpdateData data) { events.push_back(fmt::format("{}>{}", data.oldBalance, data.newBalance)); });

    // Raises 100 to 130 without an event. That is why spending 131 fails, also silently, and
    // spending 130 gives the single change from 130 to 0, announced before the refresh.
    Coins().CollectWithoutUpdateBalance(Assets().Load<RewardSO>("Prize"));
    EXPECT_FALSE(Coins().TrySpend(131));
    EXPECT_TRUE(Coins().TrySpend(130));
    EXPECT_EQ(events, (std::vector<std::string>{"130>0", "refresh"}));
}

}  // namespace

}  // namespace throng
