#include "engine/device/SaveFolderLock.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>

namespace throng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Aside = ".corrupt";

/// A regular file, never one reached through a link.
std::unique_ptr<FileDescriptor> OpenLockFile(const fs::path& path, int flags) {
    auto file = std::make_unique<FileDescriptor>(path, O_RDWR | O_CREAT | O_NOFOLLOW | flags);
    return file->IsRegularFile() ? std::move(file) : nullptr;
}

}  // namespace

SaveFolderLock::SaveFolderLock(const fs::path& folder) {
    const fs::path path = folder / FileName;
    std::error_code error;
    fs::create_directories(folder, error);
    _file = OpenLockFile(path, 0);
    if (!_file) {
        // A link, a folder or a pipe under the lock's name is set aside, as a damaged save file is.
        fs::path aside = path;
        aside += Aside;
        fs::remove_all(aside, error);
        fs::rename(path, aside, error);
        _file = OpenLockFile(path, O_EXCL);
    }
    const bool isLocked = _file && flock(_file->Number(), LOCK_EX | LOCK_NB) == 0;
    const std::error_code cause(_file ? errno : ENOTSUP, std::generic_category());
    if (isLocked)
        return;
    if (cause == std::errc::resource_unavailable_try_again)
        throw SaveFolderInUse(fmt::format("The save folder {} is in use by another game", folder.string()));
    Log::Warning("The save folder {} cannot be locked against other games: {}", folder.string(),
                 _file ? cause.message() : "the lock file cannot be made");
    _file.reset();
}

}  // namespace throng
