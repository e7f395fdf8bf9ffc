/*
 * Writes, damages and reopens save folders, and checks that several files saved in one pass stay
 * in agreement. A pass writes drafts, puts a commit record in place and then renames the drafts
 * over the files, whose earlier versions become backups, while a manifest tells which versions
 * belong together. The tests stop a pass through the ShouldFail hook or spoil the folder by hand,
 * then open a second SaveFiles on the same folder, as the next start of the game would.
 * Preferences are tested on top of the same store.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/data/Formats.h"
#include "engine/device/Preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace throng {

namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// Both files get the same number, so a pass that reached only one of them shows as two different
// values.
SaveFiles::Changes CoinsPass(int coins) {
    const DataNode values = ParseJson(fmt::format(R"({{"coins": {}}})", coins));
    return {{"Game", values}, {"Wallet", values}};
}

// An empty optional stands for a value that could not be found, so a lost file cannot pass for one
// with zero coins.
std::pair<std::optional<int>, std::optional<int>> CoinsIn(SaveFiles& saves) {
    return {saves.Read<int>("Game", "coins"), saves.Read<int>("Wallet", "coins")};
}

// Lets a store be opened and read in one expression. Inside, the parameter has a name and is an
// lvalue, so the call goes to the overload above and not back to this one.
std::pair<std::optional<int>, std::optional<int>> CoinsIn(SaveFiles&& saves) {
    return CoinsIn(saves);
}

/// Sets or clears the flag that keeps even the superuser from renaming or replacing a file; false where the file
/// system has no such flag, or the test may not set it.
bool SetImmutable(const fs::path& path, bool isImmutable) {
    // With O_NONBLOCK, opening a pipe does not wait for a writer.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    // The flags are read first and only the one bit is changed, so that the file's other flags
    // survive. Each step runs only if the one before it worked, and the descriptor is closed
    // either way.
    const bool isSet = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0 &&
                       (flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                        ioctl(file, FS_IOC_SETFLAGS, &flags) == 0);
    if (file >= 0)
        close(file);
    return isSet;
}

/// Collects what is logged while it lives.
struct LogLines {
    std::vector<std::string> Lines;
    // The listener holds this object's address, so the object must stay where it was made. It is
    // declared after Lines and so is destroyed first, and no line can reach a vector that is gone.
    LogListener Listener{[this](LogLevel, std::string_view line) { Lines.emplace_back(line); }};
};

class SaveFilesTest : public testing::Test {
protected:
    // Opens a further store on the same folder, which knows only what is on the disk. Values read
    // through it have therefore really been written.
    SaveFiles Reopened() const { return SaveFiles(Folder.Path() / "saves"); }

    TemporaryFolder Folder;
    // Has to come after Folder, whose path Reopened uses.
    SaveFiles Saves = Reopened();
};

TEST_F(SaveFilesTest, AWriteReplacesItsKeysAndKeepsTheOthers) {
    EXPECT_FALSE(Saves.Read<int>("Game", "coins"));
    Saves.Write("Game", ParseJson(R"({"coins": 1, "speed": 2.0, "skins": {"hat": 1}})"));
    // Only top-level keys are merged. The speed stays at 2 because this write does not name it,
    // while the skins are replaced as a whole, so the hat is gone and only the cloak is left.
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
        // Moves the point of failure one step further each time, until the second pass gets
        // through before reaching it. No number of steps is written down, so a step added to the
        // pass is covered too.
        for (int fatalStep = 0;; ++fatalStep) {
            const TemporaryFolder folder;
            SaveFiles saves(folder.Path());
            saves.Write(pass(1));
            int step = 0;
            saves.ShouldFail = [&](SaveFiles::WriteStep) {
                // The hook is asked before each step. With a fatalStep of 2, steps 0 and 1 go
                // through, and step 2 and all later ones are refused, including those that would
                // tidy up after the refusal.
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
            // The counter goes past fatalStep only if the failing step was reached. A pass of two
            // steps ends with a count of 2, which is whole for a fatalStep of 2 but not for 1.
            const bool isWhole = step <= fatalStep;

            // A new store has to open the folder before the entries are looked at below, since a
            // killed pass can leave its drafts and its record for the next start to deal with.
            const auto [game, wallet] = coinsIn(SaveFiles(folder.Path()));
            SCOPED_TRACE(fmt::format("{} at step {}", dies ? "killed" : "refused", fatalStep));
            EXPECT_EQ(game, wallet);
            EXPECT_TRUE(game == 1 || game == 2);
            // After a refusal the store lives on, and what it reports must match what a new start
            // would find. A killed one is not asked, as its game would be gone.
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
    // The number's spelling decides its type: 1 is whole and 1.0 is real, and neither is converted
    // to the other when read.
    Saves.Write("Game", ParseJson(R"({"whole": 1, "real": 1.0})"));
    EXPECT_THROW(Saves.Read<float>("Game", "whole"), SaveTypeError);
    EXPECT_THROW(Saves.Read<int>("Game", "real"), SaveTypeError);
    // A save's name must not be empty or lead out of the folder, whether by dots or by an absolute
    // path.
    for (const char* name : {"", "..", "../Outside", "/tmp/Outside"})
        EXPECT_THROW(Saves.CreateEmpty(name), SaveIoError);
}

TEST_F(SaveFilesTest, ANameThatTheFolderUsesForItselfIsNeverASaveFile) {
    const std::vector<std::string> names{"SavePass.commit", "SavePass.manifest", "SaveFolder.lock", "analytics.jsonl",
                                         "Game.backup",     "Game.tmp",          "Game.corrupt",    "Game.backup.tmp"};
    for (const std::string& name : names)
        EXPECT_THROW(Saves.CreateEmpty(name), SaveIoError) << name;

    // A manifest and a record that name them are not heeded for them, and what stands under those names is neither
    // read as a save nor set aside.
    Saves.Write("Game", ParseJson(R"({"level": 2})"));
    // The second pass gives Game a backup, so the manifest read next has a real entry to which the
    // foreign names are added.
    Saves.Write("Game", ParseJson(R"({"level": 3})"));
    DataNode listed = ParseJson(ReadFile(Saves.Folder() / SaveFiles::Manifest).value_or("")).At("files");
    DataNode record = DataNode::Map();
    const std::string foreign = "not a save";
    for (const std::string& name : names) {
        listed.Set(name, ParseJson(R"({"version": "1", "backup": "2"})"));
        // The manifest and a file's backup are what a record is for.
        if (name == SaveFiles::Manifest || name == "Game.backup")
            continue;
        // The hash is that of the draft written just below, so the entry looks like genuine
        // unfinished work. Only its name can be the reason to pass it over.
        record.Set(name, ParseJson(fmt::format(R"({{"hash": "{:016x}", "rotates": true, "draft": "{}.tmp"}})",
                                               HashText(foreign), name)));
        WriteFile(Saves.Folder() / (name + ".tmp"), foreign);
    }
    // These three must keep their content through the opening and the next pass, and must not be
    // renamed to a .corrupt file.
    const std::vector<std::string> kept{"SaveFolder.lock", "analytics.jsonl", "Game.corrupt"};
    for (const std::string& name : kept)
        WriteFile(Saves.Folder() / name, foreign);
    DataNode manifest = DataNode::Map();
    manifest.Set("files", listed);
    WriteFile(Saves.Folder() / SaveFiles::Manifest, ToJson(manifest));
    WriteFile(Saves.Folder() / SaveFiles::CommitRecord, ToJson(record));

    const LogLines log;
    SaveFiles reopened = Reopened();
    EXPECT_EQ(reopened.Read<int>("Game", "level"), 3);
    reopened.Write("Game", ParseJson(R"({"level": 4})"));
    EXPECT_EQ(Reopened().Read<int>("Game", "level"), 4);
    for (const std::string& name : kept) {
        EXPECT_EQ(ReadFile(Saves.Folder() / name), foreign) << name;
        EXPECT_FALSE(fs::exists(Saves.Folder() / (name + ".corrupt"))) << name;
    }
    // The pass wrote the manifest anew, so the names planted in it must have dropped out.
    const std::string written = ReadFile(Saves.Folder() / SaveFiles::Manifest).value_or("");
    for (const std::string& name : kept)
        EXPECT_THAT(written, testing::Not(HasSubstr(name)));
}

TEST_F(SaveFilesTest, AManifestKeepsOnlyTheFilesThatAreThere) {
    Saves.Write("Game", ParseJson(R"({"level": 2})"));
    Saves.Write("Wallet", ParseJson(R"({"coins": 5})"));
    // Within the bound, and every name made up.
    std::string bloated = R"({"files": {)";
    // Each entry has the form of a real one, with a version and a backup that differ. It ends in a
    // comma, so that the real entries can follow.
    for (int name = 0; name < 300'000; ++name)
        bloated += fmt::format(R"("x{:06}": {{"version": "{:x}", "backup": "{:x}"}}, )", name, name, name + 7);
    const std::string real = ReadFile(Saves.Folder() / SaveFiles::Manifest).value_or("");
    // Searching from position 1 skips the outer brace and finds the one that opens the files map.
    // From {"files":{"Game":... the part from "Game" on is kept, with the closing braces, which
    // completes the text begun above.
    bloated += real.substr(real.find('{', 1) + 1);
    WriteFile(Saves.Folder() / SaveFiles::Manifest, bloated);
    // A larger manifest would be turned down for its size, and the timing below would measure
    // nothing.
    ASSERT_LT(bloated.size(), SaveFiles::LargestFileBytes);

    // What reading the manifest once takes on this machine as it is now, sanitizers and load and all: opening the
    // folder reads it once, and each pass after that has only the real names to keep, where work per name that grew
    // with each pass took many times as long.
    auto start = std::chrono::steady_clock::now();
    (void)ParseJson(bloated);
    // The time limit is taken from this measurement and not from a fixed number, so that a slow
    // machine does not fail the test.
    const std::chrono::duration<double> reading = std::chrono::steady_clock::now() - start;
    start = std::chrono::steady_clock::now();
    SaveFiles reopened = Reopened();
    EXPECT_EQ(reopened.Read<int>("Game", "level"), 2);
    reopened.Write("Game", ParseJson(R"({"level": 3})"));
    reopened.Write("Game", ParseJson(R"({"level": 4})"));
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // And a second for the disk, whose syncs a busy machine slows apart from the reading.
    EXPECT_LT(spent.count(), 3 * reading.count() + 1) << "where reading the manifest once took " << reading.count();

    const std::string written = ReadFile(Saves.Folder() / SaveFiles::Manifest).value_or("");
    EXPECT_THAT(written, testing::Not(HasSubstr("x000001")));
    EXPECT_THAT(written, HasSubstr("Wallet")) << "a file that is there stays, opened or not";
    // A manifest of two files is short, so this catches any made-up names that the check for a
    // single one would let through.
    EXPECT_LT(written.size(), 1000u);
    EXPECT_EQ(Reopened().Read<int>("Wallet", "coins"), 5);
}

TEST_F(SaveFilesTest, APassSyncsTheFolderBeforeItsRecordStandsAndAgainBeforeItsFirstRename) {
    Saves.Write("Game", ParseJson(R"({"level": 1})"));
    std::vector<SaveFiles::WriteStep> steps;
    // Refuses nothing and only notes the order of the steps. It is set after the first pass, so
    // the list holds the second one alone, which has an existing file to replace.
    Saves.ShouldFail = [&](SaveFiles::WriteStep step) {
        steps.push_back(step);
        return false;
    };
    Saves.Write("Game", ParseJson(R"({"level": 2})"));
    using enum SaveFiles::WriteStep;
    const auto commit = std::ranges::find(steps, Commit);
    ASSERT_NE(commit, steps.end());
    EXPECT_EQ(*std::prev(commit), SyncFolder) << "the drafts and the record are on the disk before the record's rename";
    // Looks from the commit onwards. In a run of SyncFolder, Commit, SyncFolder, Rename, the first
    // sync found must stand directly before the first rename, one place ahead of it.
    EXPECT_EQ(std::find(commit, steps.end(), SyncFolder), std::find(commit, steps.end(), Rename) - 1)
        << "the record's rename is on the disk before any file's";
    // The renames themselves last through a power cut only once the folder is synced after them.
    EXPECT_EQ(steps.back(), SyncFolder);
}

TEST_F(SaveFilesTest, AFileThatCannotBeReadIsSetAsideOnceAndItsLastGoodVersionLoaded) {
    namespace fs = std::filesystem;
    // A plain open of such a pipe for reading would wait for a writer that never comes, and the
    // start of the game with it.
    const auto makeFifo = [](const fs::path& path) { mkfifo(path.c_str(), 0600); };
    // Each function puts something unreadable at a path that must be free. The device behind the
    // endless one never reports an end, so reading has to stop at a bound of its own.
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
             // This is valid JSON, and only its size is at fault: the text around the padding
             // takes it 9 bytes over the bound.
             WriteFile(path, "{\"a\": \"" + std::string(SaveFiles::LargestFileBytes, 'x') + "\"}");
         }},
    };
    for (const auto& [damage, make] : damages) {
        for (const bool hasGoodBackup : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {} backup", damage, hasGoodBackup ? "a good" : "a damaged"));
            const TemporaryFolder folder;
            SaveFiles saves(folder.Path());
            saves.Write("Game", ParseJson(R"({"level": 1})"));
            // After two passes the file holds level 2 and its backup level 1. A result of 1
            // therefore shows that the backup was used.
            saves.Write("Game", ParseJson(R"({"level": 2})"));
            // Links and pipes cannot be made under a name that is taken.
            fs::remove(saves.PathOf("Game"));
            make(saves.PathOf("Game"));
            if (!hasGoodBackup)
                WriteFile(saves.Folder() / "Game.backup", "junk");

            std::vector<std::string> warnings;
            const LogListener listener([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
            SaveFiles reopened(folder.Path());
            const std::optional<int> level = reopened.Read<int>("Game", "level");
            EXPECT_EQ(level, hasGoodBackup ? std::optional(1) : std::nullopt);
            // The second read must give the same answer without another warning, which the count
            // below would reveal.
            EXPECT_EQ(reopened.Read<int>("Game", "level"), level);
            ASSERT_EQ(warnings.size(), 1u) << "said once";
            EXPECT_THAT(warnings[0], HasSubstr(hasGoodBackup ? "last good version is loaded" : "starts afresh"));
            // Looks at the entry itself. Following it would fail for the link that leads to
            // itself.
            EXPECT_TRUE(fs::exists(fs::symlink_status(saves.Folder() / "Game.corrupt")));

            // The file is back, so that its values are kept from now on.
            reopened.Write("Game", ParseJson(R"({"coins": 5})"));
            // Coins were written on top of what the recovery found, so a level taken from the
            // backup is still there, and one that was lost stays lost.
            EXPECT_EQ(SaveFiles(folder.Path()).Read<int>("Game", "level"), level);
            EXPECT_EQ(SaveFiles(folder.Path()).Read<int>("Game", "coins"), 5);
        }
    }
}

TEST_F(SaveFilesTest, APassNeverWritesWhatTheReaderWouldRefuseAndKeepsWhatTheGameKnows) {
    // IsPaddingKept tells whether the file with its new values still fits, so that the padding can
    // stay.
    struct Case {
        std::string_view Name;
        std::size_t Padding;
        bool IsPaddingKept;
    };
    // The text around the padding is 27 bytes, so the second file starts 13 under the bound and
    // can be read. The coins and the exit time add more than that, and the pass would go past the
    // bound.
    for (const auto& [name, padding, isPaddingKept] :
         {Case{"far under the bound", 1000, true}, Case{"growing past it", SaveFiles::LargestFileBytes - 40, false}}) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        WriteFile(folder.Path() / "Game", fmt::format(R"({{"padding": "{}", "level": 3}})", std::string(padding, 'x')));
        std::vector<std::string> warnings;
        {
            const LogListener listener([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
            SaveFiles saves(folder.Path());
            // The level is read here and the padding never is. When the file outgrows the bound,
            // the padding may be dropped but the level may not.
            EXPECT_EQ(saves.Read<int>("Game", "level"), 3);
            saves.Write("Game", ParseJson(R"({"coins": 40, "exit_time": "2030-06-15T12:00:00.000"})"));
            saves.Write("Game", ParseJson(R"({"coins": 80})"));
            // Two passes follow the read, yet dropping the padding is told only once.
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
    // The whole numbers lie at and beyond the ends of the signed 64-bit range. Passed through a
    // double, 9223372036854775807 would come back ending in 808.
    const std::vector<std::string_view> numbers{"12345678901234567890",
                                                "18446744073709551615",
                                                "9223372036854775808",
                                                "9223372036854775807",
                                                "-9223372036854775808",
                                                "0.1",
                                                "-2.5e-07"};
    std::string file = "{";
    // The key repeats the number, so one search below finds key and value together and cannot be
    // satisfied by another entry.
    for (const std::string_view number : numbers)
        file += fmt::format(R"("{}": {}, )", number, number);
    WriteFile(Saves.PathOf("Game"), file + R"("level": 1})");
    // Changes only the level, but the file is written as a whole, so the other numbers have to
    // pass through the store.
    Saves.Write("Game", ParseJson(R"({"level": 2})"));
    const std::string written = ReadFile(Saves.PathOf("Game")).value_or("");
    for (const std::string_view number : numbers)
        EXPECT_THAT(written, HasSubstr(fmt::format(R"("{}":{})", number, number)));
    // What the game reads is as it was.
    EXPECT_EQ(Reopened().Read<double>("Game", "12345678901234567890"), 12345678901234567890.0);
}

TEST_F(SaveFilesTest, AnEntryInTheWayOfThePassIsSetAsideAndNothingIsWrittenThroughALink) {
    // Each function puts an entry where the pass wants to write. Only the link uses the second
    // path, a file outside the saves whose text must not change.
    const std::vector<std::pair<std::string_view, std::function<void(const fs::path&, const fs::path&)>>> entries{
        {"an empty folder", [](const fs::path& path, const fs::path&) { fs::create_directory(path); }},
        {"a folder with a file", [](const fs::path& path, const fs::path&) { fs::create_directories(path / "in"); }},
        {"a link to a file outside",
         [](const fs::path& path, const fs::path& outside) { fs::create_symlink(outside, path); }},
        {"a pipe", [](const fs::path& path, const fs::path&) { mkfifo(path.c_str(), 0600); }},
    };
    const LogLines quiet;
    for (const std::string_view name :
         {"SavePass.commit", "SavePass.commit.tmp", "SavePass.manifest", "SavePass.manifest.tmp", "Game", "Game.tmp",
          "Game.backup", "Game.backup.tmp"}) {
        for (const auto& [entry, make] : entries) {
            for (const bool isPlantedWhilePlaying : {false, true}) {
                SCOPED_TRACE(
                    fmt::format("{} as {}, {}", name, entry, isPlantedWhilePlaying ? "while playing" : "at start"));
                const TemporaryFolder folder;
                const fs::path saves = folder.Path() / "saves";
                const fs::path outside = folder.Path() / "outside";
                WriteFile(outside, "not a save");
                // Held in an optional so that the store can be closed and opened again in place.
                std::optional<SaveFiles> playing(saves);
                playing->Write(CoinsPass(1));
                // Wallet alone, so that the next pass copies Game's backup.
                playing->Write("Wallet", ParseJson(R"({"coins": 2})"));
                // emplace destroys the old store before it builds the new one, so the two never
                // share the folder. The new store has made no pass when the entry appears.
                if (!isPlantedWhilePlaying)
                    playing.emplace(saves);
                // Frees the name for the entry. Removing a name that is not there, such as that of
                // a record already used up, is no error.
                fs::remove(saves / name);
                make(saves / name, outside);

                EXPECT_NO_THROW(playing->Write(CoinsPass(3)));
                EXPECT_EQ(CoinsIn(SaveFiles(saves)), std::pair(std::optional(3), std::optional(3)));
                EXPECT_EQ(ReadFile(outside), "not a save");
                // The status is that of the entry itself, so a link to a regular file does not
                // count as one.
                for (const char* file : {"Game", "Game.backup", "Wallet", "SavePass.manifest"})
                    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saves / file))) << file;
            }
        }
    }
}

TEST_F(SaveFilesTest, AFileThatCannotBeReplacedWaitsBesideItAndStopsNoOther) {
    // The folder refuses the pass at the file, at its backup, and at a folder in its backup's way that cannot be moved.
    for (const auto& [frozen, isFolder] : {std::pair("Game", false), {"Game.backup", false}, {"Game.backup", true}}) {
        SCOPED_TRACE(fmt::format("{}{}", frozen, isFolder ? " as a folder" : ""));
        const TemporaryFolder folder;
        SaveFiles saves(folder.Path());
        saves.Write(CoinsPass(1));
        // The second pass gives Game a backup, which two of the three cases need to freeze or
        // replace.
        saves.Write(CoinsPass(2));
        if (isFolder) {
            fs::remove(saves.Folder() / frozen);
            // The folder has something in it, so it cannot be removed like an empty one.
            fs::create_directories(saves.Folder() / frozen / "in");
        }
        if (!SetImmutable(saves.Folder() / frozen, true))
            GTEST_SKIP() << "this file system or user cannot make a file immutable";
        LogLines log;

        // Game cannot be put in place here, yet the pass must not throw, and Wallet has to take
        // its new value.
        saves.Write(CoinsPass(3));
        saves.Write("Wallet", ParseJson(R"({"coins": 4})"));
        saves.Write("Game", ParseJson(R"({"level": 5})"));
        EXPECT_EQ(saves.Read<int>("Game", "level"), 5);
        // Three passes run into the frozen entry, but the refusal is told once and not with every
        // save.
        EXPECT_EQ(std::ranges::count_if(
                      log.Lines, [](const std::string& line) { return Contains(line, "Operation not permitted"); }),
                  1);
        SaveFiles meanwhile(folder.Path());
        // Wallet has moved on to 4 while Game still has 3 coins. The later write to Game added
        // only a level to its waiting version.
        EXPECT_EQ(CoinsIn(meanwhile), std::pair(std::optional(3), std::optional(4)));
        EXPECT_EQ(meanwhile.Read<int>("Game", "level"), 5) << "Game's newest version is read where it waits";

        SetImmutable(saves.Folder() / frozen, false);
        // With the flag cleared, a pass that names only Wallet goes through, and Game must still
        // show its newest values afterwards.
        saves.Write("Wallet", ParseJson(R"({"coins": 6})"));
        SaveFiles later(folder.Path());
        EXPECT_EQ(CoinsIn(later), std::pair(std::optional(3), std::optional(6)));
        EXPECT_EQ(later.Read<int>("Game", "level"), 5);
    }
}

TEST_F(SaveFilesTest, ACutPassIsReadWhereItLiesAndCompletedWhateverStepOfItsRecoveryFails) {
    // Two searches, one inside the other: the outer loop moves the step at which the pass is
    // killed, and the inner one moves the step of the recovery that is refused. Each ends when its
    // step is no longer reached.
    for (int killedAfter = 1;; ++killedAfter) {
        bool isCut = false;
        for (int refused = 0;; ++refused) {
            SCOPED_TRACE(fmt::format("killed {} steps after the record, then step {} refused", killedAfter, refused));
            const TemporaryFolder folder;
            {
                SaveFiles saves(folder.Path());
                saves.Write(CoinsPass(1));
                int afterRecord = 0;
                saves.ShouldFail = [&](SaveFiles::WriteStep step) {
                    // The counter stays 0 until the commit sets it to 1, and from then on it
                    // counts steps. With a killedAfter of 1 the very next step throws, so the
                    // record stands but nothing after it is done.
                    if (afterRecord > 0 && afterRecord++ == killedAfter)
                        throw Killed();
                    afterRecord += step == SaveFiles::WriteStep::Commit;
                    return false;
                };
                try {
                    saves.Write(CoinsPass(2));
                } catch (const Killed&) {
                    isCut = true;
                }
            }
            // The pass finished before the kill was due, so each step after the record has had its
            // turn.
            if (!isCut)
                return;

            const LogLines quiet;
            SaveFiles reopened(folder.Path());
            int step = 0;
            // Refuses a single step and lets the later ones through, so one more try can succeed.
            reopened.ShouldFail = [&](SaveFiles::WriteStep) { return step++ == refused; };
            // Read before any write, so the values of the cut pass must be found even though its
            // files may not be in place yet.
            EXPECT_EQ(CoinsIn(reopened), std::pair(std::optional(2), std::optional(2)));
            const auto levelUp = [&] { reopened.Write("Game", ParseJson(R"({"level": 3})")); };
            try {
                levelUp();
            } catch (const SaveIoError&) {
                // The counter is past the refused step by now, so this second try meets no
                // refusal.
                levelUp();
            }
            // False when the recovery and the write together took fewer steps than refused. There
            // is then no further step to refuse, and the inner loop is done.
            const bool isRefusedAtAll = step > refused;

            SaveFiles later(folder.Path());
            EXPECT_EQ(CoinsIn(later), std::pair(std::optional(2), std::optional(2)));
            EXPECT_EQ(later.Read<int>("Game", "level"), 3);
            if (!isRefusedAtAll)
                break;
        }
    }
}

TEST_F(SaveFilesTest, ADamagedFileBringsEveryFileBackFromTheLastPassWhoseFilesAreAllGood) {
    // A hat bought for 600 coins, then the coins of a level: neither may be had twice, or for nothing.
    const SaveFiles::Changes history[] = {
        {{"Game", ParseJson(R"({"hat": false, "level": 1})")}, {"Wallet", ParseJson(R"({"coins": 1044})")}},
        {{"Game", ParseJson(R"({"hat": true})")}, {"Wallet", ParseJson(R"({"coins": 444})")}},
        {{"Wallet", ParseJson(R"({"coins": 484})")}},
    };
    // Junk in the file; the file gone although the manifest says the last pass wrote it; or the file's rotation into
    // its backup kept and its new version's rename lost, as a power cut may leave them.
    enum class Damage { Junk, Gone, Rotated };
    // The manifest as the last pass left it, gone, or saying that the last pass left Game as it was when it did not.
    enum class Manifest { Kept, Gone, Lying };
    // Passes says how much of the history is written before the damage. Hat and Coins are what
    // must be read afterwards, and Said holds a part of each expected log line, in order.
    struct Case {
        int Passes;
        std::string_view Damaged;
        Damage How;
        Manifest Told;
        bool Hat;
        int Coins;
        std::vector<std::string_view> Said;
    };
    const std::string_view untold = "they may not agree";
    // The second pass changes both files, so damage to either takes both back to the first. The
    // third changes only Wallet: Game's backup is then as new as its file and nothing is lost,
    // while junk in Wallet takes 484 back to 444.
    const Case cases[] = {
        {2, "Game", Damage::Junk, Manifest::Kept, false, 1044, {"changes to Game, Wallet are lost"}},
        {2, "Wallet", Damage::Junk, Manifest::Kept, false, 1044, {"changes to Game, Wallet are lost"}},
        {3, "Game", Damage::Junk, Manifest::Kept, true, 484, {"nothing is lost"}},
        {3, "Wallet", Damage::Junk, Manifest::Kept, true, 444, {"changes to Wallet are lost"}},
        {2, "Game", Damage::Gone, Manifest::Kept, false, 1044, {"it is missing, though the last save pass wrote it"}},
        {3, "Wallet", Damage::Gone, Manifest::Kept, true, 444, {"changes to Wallet are lost"}},
        {2, "Game", Damage::Rotated, Manifest::Kept, true, 444, {"nothing is lost"}},
        {3, "Wallet", Damage::Rotated, Manifest::Kept, true, 484, {"nothing is lost"}},
        // Without a manifest to trust, the files still come back together, from their backups.
        {2, "Game", Damage::Junk, Manifest::Gone, false, 1044, {untold, "changes to Game, Wallet are lost"}},
        {3, "Game", Damage::Junk, Manifest::Gone, true, 444, {untold, "changes to Game, Wallet are lost"}},
        {2, "Game", Damage::Junk, Manifest::Lying, false, 1044, {untold, "changes to Game, Wallet are lost"}},
    };
    for (const auto& [passes, damaged, how, told, hat, coins, said] : cases) {
        SCOPED_TRACE(fmt::format("{} damaged ({}) after pass {}, manifest {}", damaged, static_cast<int>(how), passes,
                                 static_cast<int>(told)));
        const TemporaryFolder folder;
        SaveFiles saves(folder.Path());
        for (int pass = 0; pass < passes; ++pass)
            saves.Write(history[pass]);
        const fs::path manifest = saves.Folder() / SaveFiles::Manifest;
        if (told == Manifest::Gone)
            fs::remove(manifest);
        if (told == Manifest::Lying) {
            DataNode files = ParseJson(ReadFile(manifest).value_or("")).At("files");
            DataNode game = files.At("Game");
            // Equal versions claim that Game's backup matches its file. In truth the backup is
            // from the first pass, so a store that believed this would pair the old Game with the
            // new Wallet.
            game.Set("backup", game.At("version"));
            files.Set("Game", game);
            DataNode lie = DataNode::Map();
            lie.Set("files", files);
            WriteFile(manifest, ToJson(lie));
        }
        switch (how) {
        case Damage::Junk: WriteFile(saves.PathOf(damaged), "{\"coins\": 4"); break;
        case Damage::Gone: fs::remove(saves.PathOf(damaged)); break;
        // The newest version now lies under the backup's name, and the one before it is
        // overwritten. That is why these cases lose nothing.
        case Damage::Rotated: fs::rename(saves.PathOf(damaged), saves.Folder() / (std::string(damaged) + ".backup"));
        }

        LogLines log;
        // The second start must find the same values and log nothing more, since the lines of both
        // starts are counted together.
        for (int start = 0; start < 2; ++start) {
            SaveFiles reopened(folder.Path());
            EXPECT_EQ(reopened.Read<bool>("Game", "hat"), hat);
            EXPECT_EQ(reopened.Read<int>("Game", "level"), 1);
            EXPECT_EQ(reopened.Read<int>("Wallet", "coins"), coins);
        }
        ASSERT_EQ(log.Lines.size(), said.size()) << "said once";
        for (std::size_t line = 0; line < said.size(); ++line)
            EXPECT_THAT(log.Lines[line], HasSubstr(said[line]));
        // The damaged text is kept beside the save as it was, for whoever wants to look at it.
        if (how == Damage::Junk)
            EXPECT_EQ(ReadFile(saves.Folder() / (std::string(damaged) + ".corrupt")), "{\"coins\": 4");

        // And the next damage goes back no further than this.
        WriteFile(saves.PathOf("Wallet"), "junk");
        const LogLines quiet;
        // The recovery must have left a good backup of the recovered state, or this second damage
        // would bring back older coins.
        EXPECT_EQ(SaveFiles(folder.Path()).Read<int>("Wallet", "coins"), coins);
    }

    // A file edited by hand is taken as it is.
    const TemporaryFolder folder;
    SaveFiles saves(folder.Path());
    saves.Write(history[0]);
    saves.Write(history[1]);
    // The content no longer matches what the pass wrote, but it can be read. It is therefore
    // neither damage nor a reason to take Game back.
    WriteFile(saves.PathOf("Wallet"), R"({"coins": 9999})");
    LogLines log;
    EXPECT_EQ(SaveFiles(folder.Path()).Read<int>("Wallet", "coins"), 9999);
    EXPECT_EQ(SaveFiles(folder.Path()).Read<bool>("Game", "hat"), true);
    EXPECT_THAT(log.Lines, testing::IsEmpty());
}

TEST_F(SaveFilesTest, APreferenceThatTheDiskRefusesHoldsAndIsWrittenLater) {
    const LogListener quiet([](LogLevel, std::string_view) {});
    Preferences preferences(Saves);
    // Refuses every step, so nothing of the new value can reach the disk. Set must still not
    // throw, and the value holds in memory.
    Saves.ShouldFail = [](SaveFiles::WriteStep) { return true; };
    preferences.Set("volume", 8);
    EXPECT_EQ(preferences.GetInt("volume"), 8);

    Saves.ShouldFail = nullptr;
    preferences.RetryRefusedWrites(5);
    // A new store knows nothing of the value held in memory, so finding 8 here proves that the
    // retry wrote it.
    SaveFiles later = Reopened();
    EXPECT_EQ(Preferences(later).GetInt("volume"), 8);
}

TEST_F(SaveFilesTest, AWronglyTypedPreferenceIsToldOnceAndReplaced) {
    Saves.Write("Preferences.stash", ParseJson(R"({"volume": "loud"})"));
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    // Each round is a new start. The warning comes once for both, so the first start must leave
    // something on the disk that keeps the second one quiet.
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
    // With the file unreadable, the fallback given by the caller is returned.
    EXPECT_EQ(preferences.GetInt("volume", 3), 3);

    preferences.Set("volume", 8);
    SaveFiles later = Reopened();
    EXPECT_EQ(Preferences(later).GetInt("volume"), 8);
    // The unreadable text is moved aside and not overwritten by the new preferences.
    EXPECT_EQ(ReadFile(Saves.Folder() / "Preferences.stash.corrupt"), "{oops");
}

}  // namespace

}  // namespace throng
