#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/data/Formats.h"
#include "engine/device/Preferences.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

class SaveFilesTest : public testing::Test {
protected:
    SaveFiles Reopened() const { return SaveFiles(Folder.Path() / "saves"); }

    TemporaryFolder Folder;
    SaveFiles Saves = Reopened();
};

TEST_F(SaveFilesTest, AWriteReplacesItsKeysAndKeepsTheOthers) {
    EXPECT_FALSE(Saves.Read<int>("Game", "coins"));
    Saves.Write("Game", ParseJson(R"({"coins": 1, "speed": 2.0, "skins": {"hat": 1}})"));
    Reopened().Write("Game", ParseJson(R"({"coins": 5, "skins": {"cloak": 2}})"));

    EXPECT_EQ(Reopened().Read<int>("Game", "coins"), 5);
    EXPECT_EQ(Reopened().Read<float>("Game", "speed"), 2);
    EXPECT_EQ(ToJson(*Reopened().Find("Game", "skins")), R"({"cloak":2})");
}

TEST_F(SaveFilesTest, AWriteThatFailsAtAnyStepLeavesTheWholeOldOrNewFile) {
    using enum SaveFiles::WriteStep;
    for (const auto failing : {OpenTemporary, WriteTemporary, SyncTemporary, Rename, SyncFolder}) {
        Saves.ShouldFail = nullptr;
        Saves.Write("Game", ParseJson(R"({"coins": 1})"));
        Saves.ShouldFail = [failing](SaveFiles::WriteStep step) { return step == failing; };
        EXPECT_THROW(Saves.Write("Game", ParseJson(R"({"coins": 2})")), SaveIoError);

        const int expected = failing == SyncFolder ? 2 : 1;
        EXPECT_EQ(Saves.Read<int>("Game", "coins"), expected);
        EXPECT_EQ(Reopened().Read<int>("Game", "coins"), expected);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Saves.Folder()), {}), 1);
    }
}

TEST_F(SaveFilesTest, TypeParseAndDiskErrorsAreToldApart) {
    Saves.Write("Game", ParseJson(R"({"whole": 1, "real": 1.0})"));
    EXPECT_THROW(Saves.Read<float>("Game", "whole"), SaveTypeError);
    EXPECT_THROW(Saves.Read<int>("Game", "real"), SaveTypeError);

    for (const char* damaged : {"", "{\"a\":", "[1]"}) {
        WriteFile(Saves.PathOf("Damaged"), damaged);
        EXPECT_THROW(Saves.Find("Damaged", "a"), SaveParseError);
        EXPECT_THROW(Saves.Write("Damaged", DataNode::Map()), SaveParseError);
        EXPECT_EQ(ReadFile(Saves.PathOf("Damaged")), damaged);
    }

    std::filesystem::create_directory(Saves.PathOf("Folder"));
    EXPECT_THROW(Saves.Find("Folder", "a"), SaveIoError);
    EXPECT_THROW(Saves.CreateEmpty("Folder"), SaveIoError);
    for (const char* name : {"", "..", "../Outside", "/tmp/Outside"})
        EXPECT_THROW(Saves.CreateEmpty(name), SaveIoError);
}

TEST_F(SaveFilesTest, APreferenceThatTheDiskRefusesHoldsAndIsWrittenLater) {
    const LogListener quiet([](LogLevel, std::string_view) {});
    Preferences preferences(Saves);
    Saves.ShouldFail = [](SaveFiles::WriteStep) { return true; };
    preferences.Set("volume", 8);
    EXPECT_EQ(preferences.GetInt("volume"), 8);

    Saves.ShouldFail = nullptr;
    preferences.RetryRefusedWrites(5);
    SaveFiles later = Reopened();
    EXPECT_EQ(Preferences(later).GetInt("volume"), 8);
}

TEST_F(SaveFilesTest, DamagedPreferencesAreSetAsideAndStartAfresh) {
    const LogListener quiet([](LogLevel, std::string_view) {});
    WriteFile(Saves.PathOf("Preferences.stash"), "{oops");
    Preferences preferences(Saves);
    EXPECT_EQ(preferences.GetInt("volume", 3), 3);

    preferences.Set("volume", 8);
    SaveFiles later = Reopened();
    EXPECT_EQ(Preferences(later).GetInt("volume"), 8);
    EXPECT_EQ(ReadFile(Saves.PathOf("Preferences.stash.corrupt")), "{oops");
}

}  // namespace

}  // namespace throng
