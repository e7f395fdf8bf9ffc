/*
 * Checks how saved values travel from memory to files: a save is staged under its key, and a pass
 * later writes the staged values, file by file. The tests look at both sides, with Load seeing
 * staged values and KeyExists seeing written ones. Others refuse writes, damage or delete files
 * and ask for the wrong type, then restart to see what survived.
 */
#include "engine/base/Text.h"
#include "framework/save/SavedValue.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view WalletFile = "Wallet.stash";

struct Progress {
    int Level = 0;
    std::map<std::string, float> Times;

    void Describe(Fields& fields) {
        fields("level", Level);
        fields("times", Times);
    }
};

/// Saves in every frame, as a clock would.
struct Ticker : Component {
    int Ticks = 0;

    void Update() override { Stash::Save("ticks", ++Ticks); }
};

class Saving : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        types.Add<Ticker>();
    }

    void SetUp() override {
        // The counter is installed after Boot, so writes made during the boot are not counted.
        Boot();
        // Counts the files written.
        TestDevice().Saves().ShouldFail = [this](SaveFiles::WriteStep step) {
            // Opening the temporary file happens once for a file written, so it serves as the
            // count. The first _writesToRefuse openings fail and later ones pass.
            return step == SaveFiles::WriteStep::OpenTemporary && ++_writes <= _writesToRefuse;
        };
    }

    int _writes = 0;
    int _writesToRefuse = 0;
};

TEST_F(Saving, AFramesSavesBecomeOneWritePerFileAndKeepOlderKeys) {
    Stash::Save("old", true);
    Stash::SaveCache();
    Stash::Save("progress", Progress{1});
    // Replaces the staged value of the same key, so the earlier level 1 does not reach the file.
    Stash::Save("progress", Progress{4, {{"run", 2}}});
    Stash::Save("name", std::string("Ada"));
    Stash::Save("coins", 5.0f, WalletFile);
    EXPECT_EQ(Stash::Load("progress", Progress()).Level, 4);
    EXPECT_FALSE(Stash::KeyExists("progress"));
    RunFrames(3);
    // One write for the first SaveCache, then one for each of the two files touched since, however
    // many keys were saved.
    EXPECT_EQ(_writes, 3);

    Restart();
    EXPECT_TRUE(Stash::Load("old", false));
    EXPECT_EQ(Stash::LoadRequired<Progress>("progress").Times.at("run"), 2);
    EXPECT_EQ(Stash::Load<std::string>("name", ""), "Ada");
    EXPECT_EQ(Stash::Load("coins", WalletFile, 0.0f), 5);
    // The same key in the default file is a different value, and it was not saved there.
    EXPECT_EQ(Stash::Load("coins", -1.0f), -1);
}

TEST_F(Saving, AValueSavedInEveryFrameIsWrittenInEveryFrame) {
    CreateObject("Clock")->AddComponent<Ticker>();
    RunFrames(10);
    Restart();
    // Ten frames ran; the bound leaves room for one value that had not been written when the game
    // was killed.
    EXPECT_GE(Stash::Load("ticks", 0), 9);
}

TEST_F(Saving, ARefusedPassWritesNoFileAndIsTriedAgain) {
    // One refused opening is enough to keep both files unwritten, so a pass cannot leave the level
    // saved without the coins.
    _writesToRefuse = 1;
    Stash::Save("level", 3);
    Stash::Save("coins", 5, WalletFile);
    Stash::SaveCache();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the save pass is refused: cannot write")));
    EXPECT_FALSE(Stash::KeyExists("coins", WalletFile));
    EXPECT_FALSE(Stash::KeyExists("level"));
    // The refused value is still staged, which is why it can be read and later written without
    // another Save.
    EXPECT_EQ(Stash::Load("level", 0), 3);

    RunSeconds(6);
    Restart();
    EXPECT_EQ(Stash::Load("level", 0), 3);
    EXPECT_EQ(Stash::Load("coins", WalletFile, 0), 5);
}

TEST_F(Saving, ASavedValueOfTheWrongTypeIsToldOnceAndReplaced) {
    Stash::Save("last_ad_type", std::string("banner"));
    Stash::Save("completed_levels_count", -4);
    Stash::SaveCache();
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(Stash::Load("last_ad_type", 7), 7);
        EXPECT_EQ(SavedCounter("completed_levels_count").Get(), 0);
        // Writes the replacements. Without it the second start would meet the wrong values again
        // and report them a second time.
        RunFrames();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("saved in its place")));
    // Load gives 7 and the counter 0 in both starts, so the single error and the single line with
    // -4 are what prove the replacement.
    EXPECT_EQ(std::ranges::count_if(LogLines(), [](const std::string& line) { return Contains(line, "-4"); }), 1);
}

TEST_F(Saving, ADamagedFileIsMovedAsideOnReadingAndOnWriting) {
    // The closing brace is missing, so the text cannot be parsed. This file is met by a Load, the
    // wallet first by a write, and both must be set aside with their content intact.
    WriteFile(SaveFolder() / Stash::DefaultFile, "{\"level\": 3");
    WriteFile(SaveFolder() / WalletFile, "junk");
    EXPECT_EQ(Stash::Load("level", 1), 1);
    Stash::Save("coins", 5, WalletFile);
    RunFrames();
    EXPECT_EQ(ReadFile(SaveFolder() / "SaveData.stash.corrupt"), "{\"level\": 3");
    EXPECT_EQ(ReadFile(SaveFolder() / "Wallet.stash.corrupt"), "junk");
    EXPECT_TRUE(Stash::KeyExists("coins", WalletFile));
}

TEST_F(Saving, MistakesAreReportedAndDoNotStopTheGame) {
    Stash::Save("coins", 5);
    // The value was saved as an int, and asking for a float counts as a mismatch instead of being
    // converted.
    EXPECT_FALSE(Stash::TryLoad<float>("coins"));
    EXPECT_EQ(Stash::Load("coins", 1.5f), 1.5f);
    EXPECT_EQ(Stash::Load("coins", 2.5f), 2.5f) << "and is not reported again";
    Stash::Save("coins", 5, "../Elsewhere.stash");
    // Three mismatched loads give one error, and the path that leaves the save folder gives the
    // other.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'coins'"), HasSubstr("cannot save with settings")));
    EXPECT_THAT([] { Stash::LoadRequired<int>("gems"); },
                testing::ThrowsMessage<SaveError>(HasSubstr(SaveFolder().string())));
}

TEST_F(Saving, ADeletedFileComesBackWithOnlyItsStagedValues) {
    Stash::Save("gems", 1, WalletFile);
    RunFrames();
    Stash::Save("coins", 5, WalletFile);
    // Deletes what was written, gems, but not the coins still staged, which the next pass puts
    // into a new file.
    Stash::DeleteFile(WalletFile);
    RunFrames();
    EXPECT_FALSE(Stash::KeyExists("gems", WalletFile));
    EXPECT_TRUE(Stash::KeyExists("coins", WalletFile));
}

}  // namespace

}  // namespace throng
