/*
 * Moves whole files in and out as raw bytes and owns a scratch folder; a failed read is an empty
 * optional, while a failed write or folder throws.
 */
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace throng {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    std::array<char, 1 << 14> buffer;
    while (file) {
        file.read(buffer.data(), buffer.size());
        // The last read usually comes up short and fails, yet gcount still counts its bytes, so
        // they are appended before the loop tests the stream.
        bytes.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
    }
    return file.eof() && !file.bad() ? std::optional(std::move(bytes)) : std::nullopt;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code seenWhenWriting;
    // An error here is passed over, since opening the file then fails too.
    std::filesystem::create_directories(path.parent_path(), seenWhenWriting);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so a full disk shows in the test below.
    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot write {}", path.string()));
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "throng-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace throng
