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
        int status = 2;
        try {
            SimulatedDevice device(folder);
            device.Saves().Write("SaveData.stash", DataNode::Map());
            status = 0;
        } catch (const SaveFolderInUse&) {
            status = 1;
        } catch (...) {
        }
        _exit(status);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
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
        try {
            SimulatedDevice second(folder.Path());
            ADD_FAILURE() << "a second device in the same process took the folder";
        } catch (const SaveFolderInUse& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(folder.Path().string()));
        }
    }
    EXPECT_EQ(ExitOfAnotherGame(folder.Path()), 0) << "the lock ends with its holder";
}

TEST(SaveFolderLock, AnEntryInTheWayOfTheLockIsSetAsideAndNothingOutsideIsTouched) {
    const TemporaryFolder outside;
    const fs::path target = outside.Path() / "target";
    const std::vector<std::pair<std::string_view, std::function<void(const fs::path&)>>> entries{
        {"a link to an outside file", [&](const fs::path& path) { fs::create_symlink(target, path); }},
        {"a dangling link", [&](const fs::path& path) { fs::create_symlink(outside.Path() / "none", path); }},
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
    };
    for (const auto& [entry, make] : entries) {
        SCOPED_TRACE(entry);
        WriteFile(target, "outside");
        const TemporaryFolder folder;
        make(folder.Path() / SaveFolderLock::FileName);
        {
            const SaveFolderLock lock(folder.Path());
            EXPECT_TRUE(lock.IsHeld());
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / SaveFolderLock::FileName)));
            EXPECT_EQ(ExitOfAnotherGame(folder.Path()), 1);
        }
        EXPECT_EQ(ReadFile(target), "outside");
        EXPECT_FALSE(fs::exists(outside.Path() / "none"));
    }
}

}  // namespace

}  // namespace throng
