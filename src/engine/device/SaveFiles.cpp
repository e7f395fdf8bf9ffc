#include "engine/device/SaveFiles.h"

#include "engine/base/Files.h"
#include "engine/data/Formats.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace throng {

namespace fs = std::filesystem;

namespace {

/// An open file or folder, closed with this object.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor() {
        if (IsOpen())
            close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    bool Sync() const { return IsOpen() && fsync(_number) == 0; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int _number;
};

void ThrowIfFailed(std::error_code error, std::string_view verb, const fs::path& path) {
    if (error)
        throw SaveIoError(fmt::format("cannot {} {}: {}", verb, path.string(), error.message()));
}

DataNode ReadContents(const fs::path& path) {
    std::error_code error;
    const bool exists = fs::exists(path, error);
    ThrowIfFailed(error, "read", path);
    if (!exists)
        return DataNode::Map();
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
        throw SaveIoError(fmt::format("cannot read {}", path.string()));
    try {
        DataNode contents = ParseJson(*text);
        if (!contents.IsMap())
            contents.FailExpecting("a map");
        return contents;
    } catch (const DataError& problem) {
        throw SaveParseError(fmt::format("{} is damaged: {}", path.string(), problem.what()));
    }
}

}  // namespace

SaveFiles::SaveFiles(fs::path folder) : _folder(std::move(folder)) {}

fs::path SaveFiles::PathOf(std::string_view file) const {
    constexpr std::string_view separators("/\\\0", 3);
    if (file.empty() || file == "." || file == ".." || file.find_first_of(separators) != std::string_view::npos)
        throw SaveIoError(fmt::format("'{}' is not a valid name for a save file", file));
    return _folder / file;
}

bool SaveFiles::Exists(std::string_view file) const {
    std::error_code ignored;
    return fs::exists(PathOf(file), ignored);
}

std::optional<DataNode> SaveFiles::Find(std::string_view file, std::string_view key) {
    const DataNode* value = Contents(file).Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void SaveFiles::Write(std::string_view file, const DataNode& values) {
    DataNode contents = Contents(file);
    for (const auto& [key, value] : values.Entries())
        contents.Set(key, value);
    Replace(file, std::move(contents));
}

void SaveFiles::CreateEmpty(std::string_view file) {
    Replace(file, DataNode::Map());
}

void SaveFiles::MoveAside(std::string_view file) {
    _contents.erase(std::string(file));
    if (!Exists(file))
        return;
    std::error_code error;
    fs::rename(PathOf(file), PathOf(file) += ".corrupt", error);
    ThrowIfFailed(error, "rename", PathOf(file));
}

void SaveFiles::Delete(std::string_view file) {
    _contents.erase(std::string(file));
    std::error_code error;
    fs::remove(PathOf(file), error);
    ThrowIfFailed(error, "delete", PathOf(file));
}

const DataNode& SaveFiles::Contents(std::string_view file) {
    auto known = _contents.find(file);
    if (known == _contents.end())
        known = _contents.emplace(file, ReadContents(PathOf(file))).first;
    return known->second;
}

void SaveFiles::Replace(std::string_view file, DataNode contents) {
    const fs::path path = PathOf(file);
    const fs::path temporaryPath = PathOf(file) += ".tmp";
    const auto perform = [&](WriteStep step, const auto& operation) {
        const bool isRefused = ShouldFail && ShouldFail(step);
        if (!isRefused && operation())
            return;
        const std::error_code error(isRefused ? EIO : errno, std::generic_category());
        unlink(temporaryPath.c_str());
        ThrowIfFailed(error, "write", path);
    };

    std::error_code error;
    fs::create_directories(_folder, error);
    ThrowIfFailed(error, "create", _folder);

    std::optional<Descriptor> temporary;
    perform(WriteStep::OpenTemporary,
            [&] { return temporary.emplace(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC).IsOpen(); });
    perform(WriteStep::WriteTemporary, [&] { return temporary->WriteAll(ToJson(contents)); });
    perform(WriteStep::SyncTemporary, [&] { return temporary->Sync(); });
    perform(WriteStep::Rename, [&] { return std::rename(temporaryPath.c_str(), path.c_str()) == 0; });
    _contents.insert_or_assign(std::string(file), std::move(contents));
    perform(WriteStep::SyncFolder, [&] { return Descriptor(_folder, O_RDONLY | O_DIRECTORY).Sync(); });
}

}  // namespace throng
