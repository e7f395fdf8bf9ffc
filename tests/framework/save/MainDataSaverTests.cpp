/*
 * Runs two savers side by side, a singleton that asks to be saved when its data has changed and a
 * component that is saved regardless. They count their own saves, which shows what the periodic
 * pass, a pause and a quit do with them. A restart then reads back what really reached the files.
 */
#include "framework/save/DataSaverMonoBehaviour.h"
#include "framework/save/DataSaverSingleton.h"
#include "framework/save/Stash.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

struct Purse : DataSaverSingleton<Purse> {
    int Coins = 0;
    int Saves = 0;

    // Makes the periodic pass skip the purse until SetSaveDataChanged(true) is called.
    bool ShouldSaveOnlyDataChange() const override { return true; }
    void LoadData() override { Coins = Stash::Load("coins", 10); }

    void SaveData() override {
        ++Saves;
        Stash::Save("coins", Coins);
    }
};

struct Diary : DataSaverMonoBehaviour<Diary> {
    int Saves = 0;
    bool IsBroken = false;

    void LoadData() override {}

    void SaveData() override {
        // Throws before counting, so Saves holds completed saves alone.
        if (IsBroken)
            throw std::runtime_error("out of ink");
        ++Saves;
    }
};

using DataSavers = FrameworkTest;

TEST_F(DataSavers, ThePeriodicPassSkipsWhatHasNotChanged) {
    Boot();
    Purse& purse = Purse::Instance();
    const Ref<Diary> diary = Diary::Instance();
    EXPECT_EQ(purse.Coins, 10);
    RunSeconds(1);
    purse.SetSaveDataChanged(true);
    RunSeconds(10);
    // One mark gives one save, though the diary shows that three passes ran: saving clears the
    // mark.
    EXPECT_EQ(purse.Saves, 1);
    EXPECT_EQ(diary->Saves, 3);
}

TEST_F(DataSavers, APauseWritesEverythingEvenIfOneSaverFails) {
    Boot();
    Diary::Instance()->IsBroken = true;
    // The change is not marked, and the pause must write it all the same, even with the diary
    // failing in the same pass.
    Purse::Instance().Coins = 42;
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("out of ink")));

    Restart();
    EXPECT_EQ(Purse::Instance().Coins, 42);
}

TEST_F(DataSavers, TheLastPassAtQuitIsTriedAgainUntilItStandsOrItsBoundPasses) {
    using Step = SaveFiles::WriteStep;
    struct Case {
        Step Refused;
        int Refusals;
        bool IsKept;
    };
    Boot();
    for (const auto& [refused, refusals, isKept] :
         {Case{Step::Commit, 3, true}, Case{Step::Rename, 2, true}, Case{Step::WriteTemporary, 1000, false}}) {
        SCOPED_TRACE(fmt::format("{} refusals", refusals));
        int tries = 0;
        // Counts attempts at the refused step alone, as && skips the increment for other steps.
        // With 3 refusals the fourth attempt succeeds.
        TestDevice().Saves().ShouldFail = [&](Step step) { return step == refused && ++tries <= refusals; };
        // The number of refusals doubles as the saved value, so a value left by an earlier case
        // cannot pass for this one: after the lost save the purse still holds 2, not 1000.
        Purse::Instance().Coins = refusals;
        Purse::Instance().SetSaveDataChanged(true);
        // Real time is measured, because quitting blocks while it tries again and the device clock
        // is moved by hand.
        const auto start = std::chrono::steady_clock::now();
        Engine::Current().Quit();
        const std::chrono::duration<float> seconds = std::chrono::steady_clock::now() - start;
        const std::vector<std::string> errors = TakeErrors();

        Restart();
        EXPECT_EQ(Purse::Instance().Coins == refusals, isKept);
        if (isKept)
            continue;
        EXPECT_GE(seconds.count(), Stash::ExitRetrySeconds);
        EXPECT_LT(seconds.count(), Stash::ExitRetrySeconds + 1);
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("in 2 s, and what it held is lost")));
    }
}

}  // namespace

}  // namespace throng
