/*
 * Checks that a save folder has one holder at a time. A test opens the folder with a
 * SimulatedDevice, then lets a forked child try the same, and the child's exit code tells whether
 * it got in. The child writes an empty map under the name where the holder saved a number, so a
 * child that slipped past the lock would show in the number read afterwards. Further tests change
 * the folder's entries, or move the folder itself, and ask the same question again.
 */
#include "engine/base/Files.h"
#include "engine/data/Formats.h"
#include "engine/device/SimulatedDevice.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace throng {

namespace {

namespace fs = std::filesystem;

/// What a game started in a process of its own does on the folder: 0 when it could play, 1 when it was refused.
int ExitOfAnotherGame(const fs::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        // Stays 2 on any other exception, so that a broken start is not taken for a refusal.
        int status = 2;
        try {
            SimulatedDevice device(folder);
            device.Saves().Write("SaveData.stash", DataNode::Map());
            status = 0;
        } catch (const SaveFolderInUse&) {
            status = 1;
        } catch (...) {
        }
        // Ends the child without exit handlers and without flushing the output buffers copied from
        // the parent, and keeps it from running on into the rest of the test.
        _exit(status);
    }
    // A child ended by a signal, or a failed waitpid, gives -1, which is neither of the two
    // answers.
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // directory_iterator promises no order, so two listings can be compared only once sorted.
    std::ranges::sort(names);
    return names;
}

TEST(SaveFolderLock, ASecondGameOnAFolderIsRefusedAndWritesNothing) {
    const TemporaryFolder folder;
    {
        SimulatedDevice first(folder.Path());
        first.Saves().Write("SaveData.stash", ParseJson(R"({"levels": 3})"));
        const std::vector<std::string> before = NamesIn(folder.Path());
        EXPECT_EQ(ExitOfAnotherGame(folder.Path()), 1);
        EXPECT_EQ(NamesIn(folder.Path()), before);
        EXPECT_EQ(first.Saves().Read<int>("SaveData.stash", "levels"), 3);
        // The child does not cover this case: a lock that belongs to a whole process, as a record
        // lock of fcntl does, would let the same process in twice.
        try {
            SimulatedDevice second(folder.Path());
            ADD_FAILURE() << "a second device in the same process took the folder";
        } catch (const SaveFolderInUse& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(folder.Path().string()));
        }
    }
    EXPECT_EQ(ExitOfAnotherGame(folder.Path()), 0) << "the lock ends with its holder";
}

TEST(SaveFolderLock, NothingDoneToTheEntriesOfTheFolderLetsASecondGameIn) {
    const TemporaryFolder outside;
    const fs::path target = outside.Path() / "target";
    const fs::path oldLock(SaveFiles::OldLockFile);
    struct Case {
        std::string_view Name;
        // True when the change is made before the first device opens the folder, false when it is
        // made while that device holds it.
        bool IsBeforeTheStart = false;
        std::function<void(const fs::path&)> Do;
    };
    const Case cases[]{
        {"the old lock file deleted", false, [&](const fs::path& folder) { fs::remove(folder / oldLock); }},
        {"another file moved onto it", false,
         [&](const fs::path& folder) {
             WriteFile(outside.Path() / "x", "x");
             fs::rename(outside.Path() / "x", folder / oldLock);
         }},
        {"a link to an outside file in its place", false,
         [&](const fs::path& folder) {
             fs::remove(folder / oldLock);
             fs::create_symlink(target, folder / oldLock);
         }},
        {"a pipe in its place", true,
         [&](const fs::path& folder) {
             fs::remove(folder / oldLock);
             // Opening a pipe waits for its other end by default, so a start that opened it like a
             // plain file would hang.
             mkfifo((folder / oldLock).c_str(), 0600);
         }},
        {"a manifest that lists it as a save file", true,
         [&](const fs::path& folder) {
             WriteFile(
                 folder / SaveFiles::Manifest,
                 fmt::format(R"({{"files": {{"{}": {{"version": "1", "backup": "2"}}, "SaveData.stash": {{}}}}}})",
                             SaveFiles::OldLockFile));
         }},
    };
    for (const Case& pull : cases) {
        SCOPED_TRACE(pull.Name);
        WriteFile(target, "outside");
        const TemporaryFolder folder;
        // A folder that an older game locked through a file in it.
        WriteFile(folder.Path() / oldLock, "");
        SaveFiles(folder.Path()).Write("SaveData.stash", ParseJson(R"({"levels": 3})"));
        if (pull.IsBeforeTheStart)
            pull.Do(folder.Path());
        {
            SimulatedDevice first(folder.Path());
            EXPECT_EQ(first.Saves().Read<int>("SaveData.stash", "levels"), 3);
            if (!pull.IsBeforeTheStart)
                pull.Do(folder.Path());
            EXPECT_EQ(ExitOfAnotherGame(folder.Path()), 1);
            first.Saves().Write("SaveData.stash", ParseJson(R"({"levels": 4})"));
        }
        EXPECT_EQ(SaveFiles(folder.Path()).Read<int>("SaveData.stash", "levels"), 4);
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / (std::string(SaveFiles::OldLockFile) + ".corrupt"))))
            << "what stands under the old lock's name is no save file";
        EXPECT_EQ(ReadFile(target), "outside");
    }
}

TEST(SaveFolderLock, AGameWhoseFolderIsMovedAwaySavesNoMore) {
    const TemporaryFolder parent;
    const fs::path folder = parent.Path() / "saves";
    SimulatedDevice first(folder);
    first.Saves().Write("SaveData.stash", ParseJson(R"({"levels": 3})"));
    fs::rename(folder, parent.Path() / "moved");
    EXPECT_EQ(ExitOfAnotherGame(folder), 0) << "the folder now under the path is another one";
    // The child has made a folder under the path again, but it is not the one that first took.
    EXPECT_THROW(first.Saves().Write("SaveData.stash", ParseJson(R"({"levels": 4})")), SaveIoError);
    // The child left an empty map here, so a number could only have come from first.
    EXPECT_FALSE(SaveFiles(folder).Read<int>("SaveData.stash", "levels"));
}

}  // namespace

}  // namespace throng
