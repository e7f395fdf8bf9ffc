#include "engine/device/SaveFolderLock.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace throng {

namespace fs = std::filesystem;

SaveFolderLock::SaveFolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The lock is on the folder itself, not on a file in it: a file can be deleted or replaced under a running game,
    // and the next game would then lock the new one beside it.
    _folder = std::make_unique<FileDescriptor>(folder, O_RDONLY | O_DIRECTORY);
    const bool isLocked = _folder->IsOpen() && flock(_folder->Number(), LOCK_EX | LOCK_NB) == 0;
    const std::error_code cause =
        _folder->IsOpen() ? std::error_code(errno, std::generic_category()) : _folder->OpenError();
    if (isLocked)
        return;
    if (cause == std::errc::resource_unavailable_try_again)
        throw SaveFolderInUse(fmt::format("The save folder {} is in use by another game", folder.string()));
    Log::Warning("The save folder {} cannot be locked against other games: {}", folder.string(), cause.message());
    _folder.reset();
}

bool SaveFolderLock::Names(const fs::path& folder) const {
    struct stat held{};
    struct stat named{};
    return _folder && fstat(_folder->Number(), &held) == 0 && stat(folder.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace throng
