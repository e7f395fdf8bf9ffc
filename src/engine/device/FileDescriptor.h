#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace throng {

/// An open file or folder, closed with this object. Whatever the flags, an open never waits (a pipe opens at once)
/// and never gives a terminal control of the process.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Number() const { return _number; }
    bool IsOpen() const { return _number >= 0; }
    /// Why the open failed: errno as it was then.
    std::error_code OpenError() const { return _openError; }
    bool IsRegularFile() const;
    bool Sync() const;
    bool WriteAll(std::string_view bytes) const;

private:
    int _number;
    std::error_code _openError;
};

/// What reading a file found: its bytes, or why there are none.
struct FileReading {
    std::optional<std::string> Bytes;
    bool IsMissing = false;
    std::string Damage;  ///< Why the file is there but cannot be read.
};

/// Reads only a regular file of at most `largestBytes`, never through a link: a pipe would block for ever, and a device
/// would never end.
FileReading ReadRegularFile(const std::filesystem::path& path, std::size_t largestBytes);
/// The same, from the start, for a file already open for reading: what was checked when it was opened still holds.
FileReading ReadRegularFile(const FileDescriptor& file, std::size_t largestBytes);

}  // namespace throng
