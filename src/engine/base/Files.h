#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace throng {

/// The file's bytes, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Replaces the file, making its folder if need be. Throws std::runtime_error naming the file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// A new empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace throng
