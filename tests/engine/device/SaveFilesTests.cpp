#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/data/Formats.h"
#include "engine/device/Preferences.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace throng {

namespace {

using testing::HasSubstr;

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

/// Ends a pass where it stands, as a kill does: nothing that the pass would do to tidy up is done.
struct Killed {};

TEST_F(SaveFilesTest, APassThatFailsOrDiesAtAnyStepLeavesAllItsFilesOldOrAllNew) {
    const auto pass = [](int coins) {
        return SaveFiles::Changes{{"Game", ParseJson(fmt::format(R"({{"coins": {}}})", coins))},
                                  {"Wallet", ParseJson(fmt::format(R"({{"coins": {}}})", coins))}};
    };
    const auto coinsIn = [](SaveFiles saves) {
        return std::pair(saves.Read<int>("Game", "coins"), saves.Read<int>("Wallet", "coins"));
    };
    for (const bool dies : {false, true}) {
        for (int fatalStep = 0;; ++fatalStep) {
            const TemporaryFolder folder;
            SaveFiles saves(folder.Path());
            saves.Write(pass(1));
            int step = 0;
            saves.ShouldFail = [&](SaveFiles::WriteStep) {
                if (step++ < fatalStep)
                    return false;
                if (dies)
                    throw Killed();
                return true;
            };
            try {
                saves.Write(pass(2));
            } catch (const SaveIoError&) {
            } catch (const Killed&) {
            }
            const bool isWhole = step <= fatalStep;

            const auto [game, wallet] = coinsIn(SaveFiles(folder.Path()));
            SCOPED_TRACE(fmt::format("{} at step {}", dies ? "killed" : "refused", fatalStep));
            EXPECT_EQ(game, wallet);
            EXPECT_TRUE(game == 1 || game == 2);
            if (!dies)
                EXPECT_EQ(saves.Read<int>("Game", "coins"), game);
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
                EXPECT_NE(entry.path().extension(), ".tmp");
                EXPECT_NE(entry.path().filename(), SaveFiles::CommitRecord);
            }
            if (isWhole) {
                EXPECT_EQ(game, 2);
                break;
            }
        }
    }
}

TEST_F(SaveFilesTest, TypeErrorsAreToldApart) {
    Saves.Write("Game", ParseJson(R"({"whole": 1, "real": 1.0})"));
    EXPECT_THROW(Saves.Read<float>("Game", "whole"), SaveTypeError);
    EXPECT_THROW(Saves.Read<int>("Game", "real"), SaveTypeError);
    for (const char* name : {"", "..", "../Outside", "/tmp/Outside"})
        EXPECT_THROW(Saves.CreateEmpty(name), SaveIoError);
}

TEST_F(SaveFilesTest, AFileThatCannotBeReadIsSetAsideOnceAndItsLastGoodVersionLoaded) {
    namespace fs = std::filesystem;
    const auto makeFifo = [](const fs::path& path) { mkfifo(path.c_str(), 0600); };
    const std::vector<std::pair<std::string_view, std::function<void(const fs::path&)>>> damages{
        {"cut short", [](const fs::path& path) { WriteFile(path, "{\"a\":"); }},
        {"empty", [](const fs::path& path) { WriteFile(path, ""); }},
        {"not a map", [](const fs::path& path) { WriteFile(path, "[1]"); }},
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        {"a pipe with no writer", makeFifo},
        {"endless", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a loop of links", [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
        {"too big",
         [](const fs::path& path) {
             WriteFile(path, "{\"a\": \"" + std::string(SaveFiles::LargestFileBytes, 'x') + "\"}");
         }},
    };
    for (const auto& [damage, make] : damages) {
        for (const bool hasGoodBackup : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {} backup", damage, hasGoodBackup ? "a good" : "a damaged"));
            const TemporaryFolder folder;
            SaveFiles saves(folder.Path());
            saves.Write("Game", ParseJson(R"({"level": 1})"));
            saves.Write("Game", ParseJson(R"({"level": 2})"));
            fs::remove(saves.PathOf("Game"));
            make(saves.PathOf("Game"));
            if (!hasGoodBackup)
                WriteFile(saves.PathOf("Game.backup"), "junk");

            std::vector<std::string> warnings;
            const LogListener listener([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
            SaveFiles reopened(folder.Path());
            const std::optional<int> level = reopened.Read<int>("Game", "level");
            EXPECT_EQ(level, hasGoodBackup ? std::optional(1) : std::nullopt);
            EXPECT_EQ(reopened.Read<int>("Game", "level"), level);
            ASSERT_EQ(warnings.size(), 1u) << "said once";
            EXPECT_THAT(warnings[0], HasSubstr(hasGoodBackup ? "last good version is loaded" : "starts afresh"));
            EXPECT_TRUE(fs::exists(fs::symlink_status(saves.PathOf("Game.corrupt"))));

            // The file is back, so that its values are kept from now on.
            reopened.Write("Game", ParseJson(R"({"coins": 5})"));
            EXPECT_EQ(SaveFiles(folder.Path()).Read<int>("Game", "level"), level);
            EXPECT_EQ(SaveFiles(folder.Path()).Read<int>("Game", "coins"), 5);
        }
    }
}

TEST_F(SaveFilesTest, APassNeverWritesWhatTheReaderWouldRefuseAndKeepsWhatTheGameKnows) {
    struct Case {
        std::string_view Name;
        std::size_t Padding;
        bool IsPaddingKept;
    };
    for (const auto& [name, padding, isPaddingKept] :
         {Case{"far under the bound", 1000, true}, Case{"growing past it", SaveFiles::LargestFileBytes - 40, false}}) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        WriteFile(folder.Path() / "Game", fmt::format(R"({{"padding": "{}", "level": 3}})", std::string(padding, 'x')));
        std::vector<std::string> warnings;
        {
            const LogListener listener([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
            SaveFiles saves(folder.Path());
            EXPECT_EQ(saves.Read<int>("Game", "level"), 3);
            saves.Write("Game", ParseJson(R"({"coins": 40, "exit_time": "2030-06-15T12:00:00.000"})"));
            saves.Write("Game", ParseJson(R"({"coins": 80})"));
            EXPECT_EQ(warnings.size(), isPaddingKept ? 0u : 1u);
        }
        SaveFiles reopened(folder.Path());
        EXPECT_EQ(reopened.Read<int>("Game", "level"), 3);
        EXPECT_EQ(reopened.Read<int>("Game", "coins"), 80);
        EXPECT_EQ(reopened.Find("Game", "padding").has_value(), isPaddingKept);
        EXPECT_EQ(warnings.size(), isPaddingKept ? 0u : 1u) << "nothing was damaged";
    }
}

TEST_F(SaveFilesTest, NumbersThatTheGameDoesNotKnowAreWrittenBackAsTheyWereWritten) {
    const std::vector<std::string_view> numbers{"12345678901234567890",
                                                "18446744073709551615",
                                                "9223372036854775808",
                                                "9223372036854775807",
                                                "-9223372036854775808",
                                                "0.1",
                                                "-2.5e-07"};
    std::string file = "{";
    for (const std::string_view number : numbers)
        file += fmt::format(R"("{}": {}, )", number, number);
    WriteFile(Saves.PathOf("Game"), file + R"("level": 1})");
    Saves.Write("Game", ParseJson(R"({"level": 2})"));
    const std::string written = ReadFile(Saves.PathOf("Game")).value_or("");
    for (const std::string_view number : numbers)
        EXPECT_THAT(written, HasSubstr(fmt::format(R"("{}":{})", number, number)));
    // What the game reads is as it was.
    EXPECT_EQ(Reopened().Read<double>("Game", "12345678901234567890"), 12345678901234567890.0);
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

TEST_F(SaveFilesTest, AWronglyTypedPreferenceIsToldOnceAndReplaced) {
    Saves.Write("Preferences.stash", ParseJson(R"({"volume": "loud"})"));
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    for (int start = 0; start < 2; ++start) {
        SaveFiles later = Reopened();
        EXPECT_EQ(Preferences(later).GetInt("volume", 3), 3);
    }
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("its place")));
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
