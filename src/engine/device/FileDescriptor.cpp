/*
 * Owns a POSIX descriptor and reads whole files through it up to a bound. Failures come back as
 * values, not exceptions: an open keeps its error for later, and a reading tells a missing file
 * from one that is there but unreadable. The read by path opens the file, then hands it to the
 * read by descriptor.
 */
#include "engine/device/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace throng {

namespace {

// Call it straight after the failure, because a later call may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

}  // namespace

// The mode 0600 counts only when the flags create the file: its owner alone may then read and
// write it.
FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : _number(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600)) {
    if (_number < 0)
        _openError = LastError();
}

FileDescriptor::~FileDescriptor() {
    if (IsOpen())
        close(_number);
}

bool FileDescriptor::IsRegularFile() const {
    struct stat status{};
    return IsOpen() && fstat(_number, &status) == 0 && S_ISREG(status.st_mode);
}

bool FileDescriptor::Sync() const {
    return IsOpen() && fsync(_number) == 0;
}

bool FileDescriptor::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = write(_number, bytes.data(), bytes.size());
        // A write may take only part of the bytes, so the loop goes on with the rest. One that a
        // signal interrupted is tried again.
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

FileReading ReadRegularFile(const std::filesystem::path& path, std::size_t largestBytes) {
    // A link is not followed: it could lead anywhere.
    const FileDescriptor file(path, O_RDONLY | O_NOFOLLOW);
    if (!file.IsOpen()) {
        if (file.OpenError() == std::errc::no_such_file_or_directory)
            return {.IsMissing = true};
        // This is ELOOP, which O_NOFOLLOW gives when the path's last part is a link.
        if (file.OpenError() == std::errc::too_many_symbolic_link_levels)
            return {.Damage = "it is a link"};
        return {.Damage = file.OpenError().message()};
    }
    return ReadRegularFile(file, largestBytes);
}

FileReading ReadRegularFile(const FileDescriptor& file, std::size_t largestBytes) {
    struct stat status{};
    if (fstat(file.Number(), &status) != 0)
        return {.Damage = LastError().message()};
    if (!S_ISREG(status.st_mode))
        return {.Damage = "it is not a regular file"};

    std::string bytes;
    char buffer[1 << 16];
    // A file of exactly the largest size gets one more read, which finds its end; a longer one
    // leaves the loop over the bound and is refused below.
    while (bytes.size() <= largestBytes) {
        const ssize_t count = pread(file.Number(), buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return {.Damage = LastError().message()};
        // An interrupted read has a count of -1 and appends nothing, so the next turn reads from
        // the same offset.
        bytes.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    if (bytes.size() > largestBytes)
        return {.Damage = largestBytes >= 1 << 20 ? fmt::format("it holds more than {} MB", largestBytes >> 20)
                                                  : fmt::format("it holds more than {} KB", largestBytes >> 10)};
    return {.Bytes = std::move(bytes)};
}

}  // namespace throng
