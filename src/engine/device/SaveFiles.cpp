#include "engine/device/SaveFiles.h"

#include "engine/base/Log.h"
#include "engine/data/Formats.h"
#include "engine/device/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <span>
#include <system_error>

namespace throng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view NewVersion = ".tmp";
constexpr std::string_view Backup = ".backup";
constexpr std::string_view Aside = ".corrupt";

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

void ThrowIfFailed(std::error_code error, std::string_view verb, const fs::path& path) {
    if (error)
        throw SaveIoError(fmt::format("cannot {} {}: {}", verb, path.string(), error.message()));
}

/// What reading a file found: its contents, or why there are none.
struct Reading {
    std::optional<DataNode> Contents;
    bool IsMissing = false;
    std::string Damage;
};

Reading Damaged(std::string cause) {
    return {.Damage = std::move(cause)};
}

Reading ReadSafely(const fs::path& path) {
    FileReading file = ReadRegularFile(path, SaveFiles::LargestFileBytes);
    if (!file.Bytes)
        return {.IsMissing = file.IsMissing, .Damage = std::move(file.Damage)};
    try {
        return {.Contents = ParseJson(*file.Bytes)};
    } catch (const DataError& problem) {
        return Damaged(problem.what());
    }
}

Reading ReadSaveFile(const fs::path& path) {
    Reading reading = ReadSafely(path);
    if (reading.Contents && !reading.Contents->IsMap())
        return Damaged(fmt::format("expected a map, found {}", ToJson(*reading.Contents).substr(0, 20)));
    return reading;
}

bool IsThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

SaveFiles::SaveFiles(fs::path folder) : _folder(std::move(folder)) {}

bool SaveFiles::IsValidName(std::string_view file) {
    constexpr std::string_view separators("/\\\0", 3);
    return !file.empty() && file != "." && file != ".." && file.find_first_of(separators) == std::string_view::npos;
}

fs::path SaveFiles::PathOf(std::string_view file) const {
    if (!IsValidName(file))
        throw SaveIoError(fmt::format("'{}' is not a valid name for a save file", file));
    return _folder / file;
}

std::optional<DataNode> SaveFiles::Find(std::string_view file, std::string_view key) {
    const DataNode* value = Contents(file).Find(key);
    _knownKeys[std::string(file)].emplace(key);
    return value ? std::optional(*value) : std::nullopt;
}

void SaveFiles::Write(const Changes& changes) {
    Changes contents;
    for (const auto& [file, values] : changes) {
        DataNode whole = Contents(file);
        for (const auto& [key, value] : values.Entries()) {
            whole.Set(key, value);
            _knownKeys[file].insert(key);
        }
        KeepWithinBound(file, whole);
        contents.emplace(file, std::move(whole));
    }
    Commit(std::move(contents));
}

void SaveFiles::Write(std::string_view file, const DataNode& values) {
    Write(Changes{{std::string(file), values}});
}

void SaveFiles::KeepWithinBound(std::string_view file, DataNode& whole) {
    std::size_t bytes = ToJson(whole).size();
    if (bytes <= LargestFileBytes)
        return;
    struct Unknown {
        std::string Key;
        std::size_t Bytes;
    };
    std::vector<Unknown> unknown;
    const std::set<std::string, std::less<>>& known = _knownKeys[std::string(file)];
    for (const auto& [key, value] : whole.Entries()) {
        if (!known.contains(key))
            unknown.push_back({key, ToJson(DataNode(key)).size() + ToJson(value).size() + 2});
    }
    std::ranges::sort(unknown, std::greater(), &Unknown::Bytes);
    std::vector<std::string> dropped;
    for (const Unknown& key : unknown) {
        if (bytes <= LargestFileBytes)
            break;
        whole.Remove(key.Key);
        bytes -= std::min(bytes, key.Bytes);
        dropped.push_back(key.Key);
    }
    if (bytes = ToJson(whole).size(); bytes > LargestFileBytes)
        throw SaveIoError(fmt::format("cannot write {}: the game's own keys take {} bytes, more than the {} MB that "
                                      "can be read back",
                                      PathOf(file).string(), bytes, LargestFileBytes >> 20));
    constexpr std::size_t namesTold = 5;
    const std::span<const std::string> told(dropped.data(), std::min(dropped.size(), namesTold));
    Log::Warning("{} would hold more than the {} MB that can be read back, so {} keys that the game does not know are "
                 "dropped: {}{}",
                 PathOf(file).string(), LargestFileBytes >> 20, dropped.size(), fmt::join(told, ", "),
                 dropped.size() > namesTold ? ", ..." : "");
}

void SaveFiles::CreateEmpty(std::string_view file) {
    // Reading first sets aside whatever is in the way.
    Contents(file);
    Commit(Changes{{std::string(file), DataNode::Map()}});
}

void SaveFiles::Delete(std::string_view file) {
    RecoverIfDue();
    _contents.erase(std::string(file));
    _damaged.erase(std::string(file));
    for (const fs::path& path : {PathOf(file), WithSuffix(PathOf(file), Backup)}) {
        std::error_code error;
        fs::remove(path, error);
        ThrowIfFailed(error, "delete", path);
    }
}

const DataNode& SaveFiles::Contents(std::string_view file) {
    const fs::path path = PathOf(file);
    if (const auto known = _contents.find(file); known != _contents.end())
        return known->second;
    try {
        RecoverIfDue();
    } catch (const SaveIoError& error) {
        Log::Warning("The last save pass cannot be completed yet: {}", error.what());
    }
    Reading reading = ReadSaveFile(path);
    DataNode contents = reading.Contents    ? std::move(*reading.Contents)
                        : reading.IsMissing ? DataNode::Map()
                                            : LoadDamaged(file, reading.Damage);
    return _contents.insert_or_assign(std::string(file), std::move(contents)).first->second;
}

DataNode SaveFiles::LoadDamaged(std::string_view file, std::string_view cause) {
    const fs::path path = PathOf(file);
    try {
        MoveAside(file);
    } catch (const SaveIoError& error) {
        _damaged.insert(std::string(file));
        Log::Warning("{}", error.what());
    }
    const Reading backup = ReadSaveFile(WithSuffix(path, Backup));
    const DataNode contents = backup.Contents.value_or(DataNode::Map());
    if (backup.Contents)
        Log::Warning("{} is damaged: {}. It is kept as {}{}, and its last good version is loaded.", path.string(),
                     cause, file, Aside);
    else
        Log::Warning("{} is damaged: {}. It is kept as {}{}, and with no good earlier version it starts afresh.",
                     path.string(), cause, file, Aside);
    try {
        Commit(Changes{{std::string(file), contents}});
    } catch (const SaveIoError& error) {
        Log::Warning("{} cannot be replaced yet: {}", path.string(), error.what());
    }
    return contents;
}

void SaveFiles::MoveAside(std::string_view file) {
    const fs::path path = PathOf(file);
    const fs::path aside = WithSuffix(path, Aside);
    std::error_code error;
    // Whatever was set aside before, which may itself be a folder, makes room.
    fs::remove_all(aside, error);
    fs::rename(path, aside, error);
    ThrowIfFailed(error, "set aside", path);
    _damaged.erase(std::string(file));
}

void SaveFiles::Commit(Changes contents) {
    RecoverIfDue();
    std::error_code error;
    fs::create_directories(_folder, error);
    ThrowIfFailed(error, "create", _folder);

    std::vector<std::string> files;
    const fs::path record = _folder / CommitRecord;
    const fs::path recordDraft = WithSuffix(record, NewVersion);
    try {
        for (const auto& [file, whole] : contents) {
            const fs::path draft = WithSuffix(PathOf(file), NewVersion);
            files.push_back(file);
            std::optional<FileDescriptor> written;
            const auto opened = [&] { return written.emplace(draft, O_WRONLY | O_CREAT | O_TRUNC).IsOpen(); };
            Perform(WriteStep::OpenTemporary, opened, draft.string());
            Perform(WriteStep::WriteTemporary, [&] { return written->WriteAll(ToJson(whole)); }, draft.string());
            Perform(WriteStep::SyncTemporary, [&] { return written->Sync(); }, draft.string());
        }
        DataNode names = DataNode::List();
        for (const std::string& file : files)
            names.Add(file);
        const auto commit = [&] {
            const FileDescriptor written(recordDraft, O_WRONLY | O_CREAT | O_TRUNC);
            return written.WriteAll(ToJson(names)) && written.Sync() &&
                   std::rename(recordDraft.c_str(), record.c_str()) == 0;
        };
        Perform(WriteStep::Commit, commit, record.string());
        Perform(
            WriteStep::SyncFolder, [&] { return FileDescriptor(_folder, O_RDONLY | O_DIRECTORY).Sync(); },
            _folder.string());
    } catch (const SaveIoError&) {
        // The record goes first: without it, the new versions are nothing.
        for (const fs::path& path : {record, recordDraft})
            unlink(path.c_str());
        for (const std::string& file : files)
            unlink(WithSuffix(PathOf(file), NewVersion).c_str());
        throw;
    }

    // From here on the pass stands, and what fails is completed later.
    for (auto& [file, whole] : contents)
        _contents.insert_or_assign(file, std::move(whole));
    _isRecoveryDue = true;
    RenameIntoPlace(files);
    Perform(
        WriteStep::SyncFolder, [&] { return FileDescriptor(_folder, O_RDONLY | O_DIRECTORY).Sync(); },
        _folder.string());
    Perform(WriteStep::Finish, [&] { return unlink(record.c_str()) == 0; }, record.string());
    Perform(
        WriteStep::SyncFolder, [&] { return FileDescriptor(_folder, O_RDONLY | O_DIRECTORY).Sync(); },
        _folder.string());
    _isRecoveryDue = false;
}

void SaveFiles::RenameIntoPlace(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const fs::path path = PathOf(file);
        const fs::path draft = WithSuffix(path, NewVersion);
        if (!IsThere(draft))
            continue;
        if (IsThere(path) && !_damaged.contains(file)) {
            const fs::path backup = WithSuffix(path, Backup);
            Perform(WriteStep::Rename, [&] { return std::rename(path.c_str(), backup.c_str()) == 0; }, path.string());
        }
        Perform(WriteStep::Rename, [&] { return std::rename(draft.c_str(), path.c_str()) == 0; }, path.string());
        _damaged.erase(file);
    }
}

void SaveFiles::RecoverIfDue() {
    if (_isRecoveryDue)
        Recover();
}

void SaveFiles::Recover() {
    std::error_code error;
    if (!fs::is_directory(_folder, error)) {
        _isRecoveryDue = false;
        return;
    }
    const fs::path record = _folder / CommitRecord;
    const Reading committed = ReadSafely(record);
    if (committed.Contents && committed.Contents->IsList()) {
        std::vector<std::string> files;
        for (const DataNode& name : committed.Contents->Items()) {
            if (name.IsText() && IsValidName(name.AsText()))
                files.push_back(name.AsText());
        }
        Log::Info("Completing the save pass that was cut short");
        RenameIntoPlace(files);
        Perform(
            WriteStep::SyncFolder, [&] { return FileDescriptor(_folder, O_RDONLY | O_DIRECTORY).Sync(); },
            _folder.string());
    }
    // New versions that no record names are a pass that never was.
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error)) {
        if (entry.path().extension() == NewVersion)
            fs::remove(entry.path(), error);
    }
    if (!committed.IsMissing) {
        Perform(WriteStep::Finish, [&] { return unlink(record.c_str()) == 0; }, record.string());
        Perform(
            WriteStep::SyncFolder, [&] { return FileDescriptor(_folder, O_RDONLY | O_DIRECTORY).Sync(); },
            _folder.string());
    }
    _isRecoveryDue = false;
}

void SaveFiles::Perform(WriteStep step, const std::function<bool()>& operation, std::string_view what) {
    const bool isRefused = ShouldFail && ShouldFail(step);
    if (!isRefused && operation())
        return;
    const std::error_code error(isRefused ? EIO : errno, std::generic_category());
    throw SaveIoError(fmt::format("cannot write {}: {}", what, error.message()));
}

}  // namespace throng
