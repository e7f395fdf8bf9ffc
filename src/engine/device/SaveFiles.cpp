#include "engine/device/SaveFiles.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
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

std::string operator+(std::string_view name, std::string_view suffix) {
    return std::string(name).append(suffix);
}

std::string Join(std::string_view name, std::string_view suffix) {
    return name + suffix;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

std::string HashOf(std::string_view bytes) {
    return fmt::format("{:016x}", HashText(bytes));
}

void ThrowIfFailed(std::error_code error, std::string_view verb, const fs::path& path) {
    if (error)
        throw SaveIoError(fmt::format("cannot {} {}: {}", verb, path.string(), error.message()));
}

/// A step that the disk or the folder refused.
class StepFailure : public SaveIoError {
public:
    StepFailure(const std::string& what, std::error_code cause) : SaveIoError(what), _cause(cause) {}

    /// A disk that is failing, full or read-only refuses every file alike, and may recover: the whole pass waits for
    /// it. Anything else is the folder refusing this one entry, which must not stop the others.
    bool IsDiskRefusal() const {
        using enum std::errc;
        for (const std::errc refusal :
             {io_error, no_space_on_device, read_only_file_system, not_enough_memory, resource_unavailable_try_again})
            if (_cause == refusal)
                return true;
        return _cause.value() == EDQUOT;
    }

private:
    std::error_code _cause;
};

[[noreturn]] void ThrowStep(std::string_view what, int error) {
    const std::error_code cause(error, std::generic_category());
    throw StepFailure(fmt::format("cannot write {}: {}", what, cause.message()), cause);
}

/// What reading a file found: its contents, or why there are none.
struct Reading {
    std::optional<DataNode> Contents;
    bool IsMissing = false;
    std::string Damage;
    std::string Hash;  ///< Of the bytes read.

    /// A file that is not there is an empty one: it was never written, or was deleted.
    bool IsGood() const { return Contents || IsMissing; }
    DataNode Value() const { return Contents.value_or(DataNode::Map()); }
};

Reading Damaged(std::string cause) {
    return {.Damage = std::move(cause)};
}

Reading ReadSafely(const fs::path& path) {
    FileReading file = ReadRegularFile(path, SaveFiles::LargestFileBytes);
    if (!file.Bytes)
        return {.IsMissing = file.IsMissing, .Damage = std::move(file.Damage)};
    const std::string hash = HashOf(*file.Bytes);
    try {
        return {.Contents = ParseJson(*file.Bytes), .Hash = hash};
    } catch (const DataError& problem) {
        return {.Damage = problem.what(), .Hash = hash};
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

std::string_view KindOf(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::symlink: return "a link";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    case fs::file_type::socket: return "a socket";
    default: return "not a regular file";
    }
}

/// The names that a record may have the pass rename: save files, their backups and the manifest.
bool IsTarget(std::string_view name) {
    return name == SaveFiles::Manifest || SaveFiles::IsValidName(name) ||
           (name.ends_with(Backup) && SaveFiles::IsValidName(name.substr(0, name.size() - Backup.size())));
}

/// A save file's new version, whose place the current version leaves for the backup.
bool IsFileTarget(std::string_view name) {
    return SaveFiles::IsValidName(name);
}

/// Names that other parts of the game keep in the save folder for files of their own.
std::string TextIn(const DataNode* node) {
    return node && node->IsText() ? node->AsText() : std::string();
}

/// One save file's versions on the disk.
struct StoredVersions {
    std::string Name;
    Reading Current;
    Reading Backup;
    /// Hashes of the file's version in the last pass and in the one before, as the manifest tells them; empty when
    /// there is no manifest that can be trusted. They find a version that is on the disk under the other name.
    std::string Version;
    std::string BackupVersion;
};

/// The version that each file comes back with, so that they come from one pass where any pass is whole.
struct Restoration {
    enum class Pass { Last, BeforeLast, None } From = Pass::Last;
    std::vector<const Reading*> Chosen;  ///< Nothing where a file has no good version.
    std::vector<std::string> Lost;       ///< The files whose last changes are lost.

    std::string Outcome(const Reading* chosen) const {
        switch (From) {
        case Pass::Last:
            return "its last good version is loaded from its backup, which holds the same version: nothing is lost";
        case Pass::BeforeLast:
            return fmt::format("its last good version is loaded, with every save file as the pass before the last left "
                               "it: that pass's changes to {} are lost",
                               fmt::join(Lost, ", "));
        case Pass::None: break;
        }
        return chosen
                   ? "its last good version is loaded, but no save pass is whole, so it may not agree with the other "
                     "save files"
                   : "with no good earlier version it starts afresh";
    }
};

Restoration ChooseVersions(const std::vector<StoredVersions>& files) {
    const auto holds = [](const Reading& reading, const std::string& version) {
        return reading.Contents && !version.empty() && reading.Hash == version;
    };
    const auto last = [&](const StoredVersions& file) -> const Reading* {
        if (file.Current.IsGood())
            return &file.Current;
        // The last pass left the file as the one before did, or the backup's rename stands and the file's does not.
        return holds(file.Backup, file.Version) ? &file.Backup : nullptr;
    };
    const auto beforeLast = [&](const StoredVersions& file) -> const Reading* {
        if (holds(file.Current, file.BackupVersion))
            return &file.Current;
        return file.Backup.IsGood() ? &file.Backup : nullptr;
    };
    Restoration restoration;
    if (!std::ranges::all_of(files, last))
        restoration.From =
            std::ranges::all_of(files, beforeLast) ? Restoration::Pass::BeforeLast : Restoration::Pass::None;
    for (const StoredVersions& file : files) {
        const bool isBeforeLast = restoration.From == Restoration::Pass::BeforeLast;
        const Reading* chosen = isBeforeLast ? beforeLast(file) : last(file);
        restoration.Chosen.push_back(chosen ? chosen : beforeLast(file));
        if (isBeforeLast && chosen != last(file))
            restoration.Lost.push_back(file.Name);
    }
    return restoration;
}

}  // namespace

SaveFiles::SaveFiles(fs::path folder) : _folder(std::move(folder)) {}

bool SaveFiles::IsValidName(std::string_view file) {
    constexpr std::string_view separators("/\\\0", 3);
    if (file.empty() || file == "." || file == ".." || file.find_first_of(separators) != std::string_view::npos)
        return false;
    for (const std::string_view suffix : {NewVersion, Backup, Aside}) {
        if (file.ends_with(suffix))
            return false;
    }
    return file != CommitRecord && file != Manifest && file != OldLockFile && file != JournalFile;
}

fs::path SaveFiles::PathOf(std::string_view file) const {
    if (!IsValidName(file))
        throw SaveIoError(fmt::format("'{}' is not a valid name for a save file", file));
    return _folder / file;
}

std::optional<DataNode> SaveFiles::Find(std::string_view file, std::string_view key) {
    const DataNode* value = Open(file).Contents.Find(key);
    _knownKeys[std::string(file)].emplace(key);
    return value ? std::optional(*value) : std::nullopt;
}

void SaveFiles::Write(const Changes& changes) {
    Changes pass;
    for (const auto& [file, values] : changes) {
        DataNode whole = Open(file).Contents;
        for (const auto& [key, value] : values.Entries()) {
            whole.Set(key, value);
            _knownKeys[file].insert(key);
        }
        KeepWithinBound(file, whole);
        pass.emplace(file, std::move(whole));
    }
    Commit(std::move(pass));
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
    Log::Warning(
        "{} would hold more than the {} MB that can be read back, so {} of its keys that the game does not know are "
        "dropped: {}{}",
        PathOf(file).string(), LargestFileBytes >> 20, dropped.size(), fmt::join(told, ", "),
        dropped.size() > namesTold ? ", ..." : "");
}

void SaveFiles::CreateEmpty(std::string_view file) {
    // Reading first sets aside whatever is in the way.
    Open(file);
    Commit(Changes{{std::string(file), DataNode::Map()}});
}

void SaveFiles::Delete(std::string_view file) {
    Open(file);
    RecoverIfDue();
    _files.erase(_files.find(file));
    for (const fs::path& path : {PathOf(file), WithSuffix(PathOf(file), Backup)}) {
        std::error_code error;
        fs::remove(path, error);
        ThrowIfFailed(error, "delete", path);
    }
}

SaveFiles::File& SaveFiles::Open(std::string_view file) {
    PathOf(file);
    if (!_isLoaded)
        LoadFolder();
    auto known = _files.find(file);
    if (known == _files.end()) {
        // No pass of the manifest names it: it is judged on its own.
        Restore({std::string(file)}, nullptr);
        known = _files.find(file);
    }
    return known->second;
}

void SaveFiles::LoadFolder() {
    _isLoaded = true;
    try {
        RecoverIfDue();
    } catch (const SaveIoError& error) {
        Log::Warning("The last save pass cannot be completed yet: {}. Its new versions are read where they lie, and "
                     "it is completed before the next pass.",
                     error.what());
    }
    // The folder is listed once: a manifest may name any number of files, and only those that are there are the
    // game's. The others are dropped with the next pass.
    std::set<std::string, std::less<>> present;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error))
        present.insert(entry.path().filename());
    const auto isThere = [&](const std::string& file) {
        const std::string backup = file + Backup;
        return present.contains(file) || present.contains(backup) || _unplaced.contains(file) ||
               _unplaced.contains(backup);
    };

    const Reading manifest = ReadSafely(CurrentOf(Manifest));
    const DataNode* listed =
        manifest.Contents && manifest.Contents->IsMap() ? manifest.Contents->Find("files") : nullptr;
    std::vector<std::string> files;
    if (listed && listed->IsMap()) {
        for (const auto& [file, versions] : listed->Entries()) {
            if (IsValidName(file) && isThere(file))
                files.push_back(file);
        }
        Restore(files, listed);
        return;
    }
    if (!manifest.IsMissing)
        Log::Warning("{} cannot be read: {}.", (_folder / Manifest).string(),
                     manifest.IsGood() ? "it lists no files" : manifest.Damage);
    // Without it, the files that the passes wrote are those with a backup, and they are judged together all the same.
    for (const std::string& name : present) {
        const std::string_view file =
            name.ends_with(Backup) ? std::string_view(name).substr(0, name.size() - Backup.size()) : name;
        if (IsValidName(file) && present.contains(file + Backup) && std::ranges::find(files, file) == files.end())
            files.emplace_back(file);
    }
    Restore(files, nullptr);
}

void SaveFiles::Restore(const std::vector<std::string>& files, const DataNode* manifest) {
    std::vector<StoredVersions> found;
    // A manifest that does not match the files that can be read says nothing about those that cannot.
    bool isTrusted = manifest != nullptr;
    for (const std::string& file : files) {
        StoredVersions versions{file, ReadSaveFile(CurrentOf(file)), ReadSaveFile(BackupOf(file))};
        if (const DataNode* entry = manifest ? manifest->Find(file) : nullptr; entry && entry->IsMap()) {
            versions.Version = TextIn(entry->Find("version"));
            versions.BackupVersion = TextIn(entry->Find("backup"));
        }
        const auto matches = [](const Reading& reading, const std::string& version) {
            return !reading.Contents || reading.Hash == version;
        };
        // A backup may hold the last version too: its rename stood, and the new version's was lost.
        isTrusted &= matches(versions.Current, versions.Version) &&
                     (matches(versions.Backup, versions.BackupVersion) || matches(versions.Backup, versions.Version));
        found.push_back(std::move(versions));
    }
    for (StoredVersions& file : found) {
        if (!isTrusted)
            file.Version = file.BackupVersion = {};
        // The last pass wrote it, so it is not a file that was never written.
        if (file.Current.IsMissing && !file.Version.empty())
            file.Current = Damaged("it is missing, though the last save pass wrote it");
    }
    const bool isAnyDamaged =
        std::ranges::any_of(found, [](const StoredVersions& file) { return !file.Current.IsGood(); });
    if (isAnyDamaged && !isTrusted && files.size() > 1)
        Log::Warning("Nothing in {} tells which versions of the save files belong together ({}), so a damaged file "
                     "comes back with the others as their backups have them, and they may not agree.",
                     _folder.string(),
                     manifest ? fmt::format("{} does not match them", Manifest)
                              : fmt::format("{} is missing or unreadable", Manifest));
    const Restoration restoration = ChooseVersions(found);

    bool isRestored = false;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const StoredVersions& file = found[i];
        const Reading* chosen = restoration.Chosen[i];
        File& known = _files.insert_or_assign(file.Name, File{}).first->second;
        known.Contents = chosen ? chosen->Value() : DataNode::Map();
        known.Version = file.Current.IsGood() ? file.Current.Hash : std::string();
        known.BackupVersion = file.Backup.Contents ? file.Backup.Hash : std::string();
        // A version that was rolled back, as a damaged one, must not become a backup.
        known.IsCurrentBad = known.IsUnsaved = chosen != &file.Current;
        isRestored |= known.IsCurrentBad;
        if (file.Current.IsGood())
            continue;

        const fs::path path = CurrentOf(file.Name);
        const bool isThere = IsThere(path);
        Log::Warning("{} is damaged: {}. {}{}{}.", path.string(), file.Current.Damage,
                     isThere ? fmt::format("It is kept as {}{}, and ", path.filename().string(), Aside) : "",
                     isThere ? "" : "So ", restoration.Outcome(chosen));
        try {
            if (isThere)
                MoveAside(path.filename().string());
            known.Version.clear();
        } catch (const SaveIoError& error) {
            Log::Warning("{}", error.what());
        }
    }
    if (!isRestored)
        return;
    try {
        Commit({});
    } catch (const SaveIoError& error) {
        Log::Warning("The save files cannot be replaced yet: {}. What was loaded is kept, and written with the next "
                     "pass.",
                     error.what());
    }
}

void SaveFiles::Commit(Changes pass) {
    if (IsFolderHeld && !IsFolderHeld())
        throw SaveIoError(fmt::format("cannot write {}: the path no longer names the folder that this game holds, "
                                      "and another game may hold what it names now",
                                      _folder.string()));
    RecoverIfDue();
    std::error_code error;
    fs::create_directories(_folder, error);
    ThrowIfFailed(error, "create", _folder);

    for (const auto& [name, file] : _files) {
        if (file.IsUnsaved)
            pass.try_emplace(name, file.Contents);
    }
    if (pass.empty())
        return;

    // Every file leaves its backup as the pass before had it, and the manifest says which files this pass changed.
    std::map<std::string, std::string, std::less<>> drafts;
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> versions;
    DataNode manifest = DataNode::Map();
    for (const auto& [name, file] : _files) {
        auto& [version, backup] = versions[name] = {file.Version, file.BackupVersion};
        if (const auto written = pass.find(name); written != pass.end()) {
            std::string bytes = ToJson(written->second);
            version = HashOf(bytes);
            if (file.IsCurrentBad) {
                drafts[name + Backup] = bytes;
                backup = version;
            } else if (!file.Version.empty()) {
                backup = file.Version;
            }
            drafts[name] = std::move(bytes);
        } else if (!_unplaced.contains(name) && !file.Version.empty() && file.Version != file.BackupVersion) {
            drafts[name + Backup] = ToJson(file.Contents);
            backup = version;
        }
        DataNode entry = DataNode::Map();
        entry.Set("version", version);
        entry.Set("backup", backup);
        manifest.Set(name, std::move(entry));
    }
    DataNode whole = DataNode::Map();
    whole.Set("files", std::move(manifest));
    drafts[std::string(Manifest)] = ToJson(whole);

    // What the standing pass has not put in place goes on in this one. A version that waits there for a file that
    // the folder will not replace yet is written over by a newer one, beside it, so that it stands until this does.
    std::map<std::string, Unplaced, std::less<>> record = _unplaced;
    std::map<std::string, std::string, std::less<>> draftNames;
    for (const auto& [target, bytes] : drafts) {
        const auto waiting = _unplaced.find(target);
        draftNames[target] = waiting == _unplaced.end() ? target + NewVersion : OtherDraft(waiting->second);
    }
    const fs::path recordPath = _folder / CommitRecord;
    const std::string recordDraft = CommitRecord + NewVersion;
    try {
        for (const auto& [target, bytes] : drafts) {
            const bool isFile = IsFileTarget(target);
            const std::string& draft = draftNames.at(target);
            WriteDraft(draft, bytes, !isFile);
            record[target] = {
                .Hash = HashOf(bytes), .Rotates = isFile && !drafts.contains(target + Backup), .Draft = draft};
        }
        DataNode names = DataNode::Map();
        for (const auto& [target, how] : record) {
            DataNode entry = DataNode::Map();
            entry.Set("hash", how.Hash);
            entry.Set("rotates", how.Rotates);
            entry.Set("draft", how.Draft);
            names.Set(target, std::move(entry));
        }
        ClearWay(CommitRecord);
        WriteDraft(recordDraft, ToJson(names), /*isBookkeeping=*/true);
        // The drafts' names and the record's are on the disk before the record's rename: a disk may keep the name
        // changes in one folder in any order between its syncs, and the rename must never stand without them.
        Perform(WriteStep::SyncFolder, [&] { return SyncFolder(); }, _folder.string());
        Perform(
            WriteStep::Commit, [&] { return std::rename((_folder / recordDraft).c_str(), recordPath.c_str()) == 0; },
            recordPath.string());
    } catch (const SaveIoError&) {
        // Without its record, what this pass wrote is nothing; the standing record, if any, is not this pass's.
        unlink((_folder / recordDraft).c_str());
        for (const auto& [target, draft] : draftNames)
            unlink((_folder / draft).c_str());
        throw;
    }
    // The waiting versions that this pass replaces are nothing now.
    for (const auto& [target, how] : _unplaced) {
        if (drafts.contains(target))
            unlink((_folder / how.Draft).c_str());
    }

    // From here on the pass stands, and what fails is completed later.
    for (auto& [name, whole] : pass)
        _files.at(name).Contents = std::move(whole);
    for (const auto& [name, version] : versions) {
        File& file = _files.at(name);
        std::tie(file.Version, file.BackupVersion) = version;
        if (pass.contains(name))
            file.IsUnsaved = file.IsCurrentBad = false;
    }
    _unplaced = std::move(record);
    Place();
}

void SaveFiles::WriteDraft(const std::string& name, std::string_view bytes, bool isBookkeeping) {
    const fs::path draft = _folder / name;
    // Created new, so that nothing planted under its name is written through.
    RemoveDraft(name);
    std::optional<FileDescriptor> written;
    const auto open = [&] { return written.emplace(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW).IsOpen(); };
    if (isBookkeeping) {
        Perform(
            WriteStep::Bookkeep, [&] { return open() && written->WriteAll(bytes) && written->Sync(); }, draft.string());
        return;
    }
    Perform(WriteStep::OpenTemporary, open, draft.string());
    Perform(WriteStep::WriteTemporary, [&] { return written->WriteAll(bytes); }, draft.string());
    Perform(WriteStep::SyncTemporary, [&] { return written->Sync(); }, draft.string());
}

void SaveFiles::RecoverIfDue() {
    if (!_isScanned)
        Recover();
    else if (!_unplaced.empty())
        Place();
}

void SaveFiles::Recover() {
    _isScanned = true;
    _unplaced.clear();
    std::error_code error;
    if (!fs::is_directory(_folder, error))
        return;
    const Reading committed = ReadSafely(_folder / CommitRecord);
    if (committed.Contents) {
        // A list of names is a record from before the hashes, whose new versions are taken as they are.
        const auto consider = [&](const std::string& target, const DataNode* how) {
            if (!IsTarget(target))
                return;
            const std::string hash = how ? TextIn(how->Find("hash")) : std::string();
            const std::string draftName = how ? TextIn(how->Find("draft")) : target + NewVersion;
            if (draftName != target + NewVersion && draftName != target + NewVersion + NewVersion)
                return;
            const FileReading draft = ReadRegularFile(_folder / draftName, LargestFileBytes);
            if (!draft.Bytes || (how && HashOf(*draft.Bytes) != hash))
                return;
            const DataNode* rotates = how ? how->Find("rotates") : nullptr;
            const bool isFile = IsFileTarget(target);
            _unplaced[target] = {.Hash = hash,
                                 .Rotates =
                                     rotates && rotates->GetKind() == DataNode::Kind::Bool ? rotates->AsBool() : isFile,
                                 .Draft = draftName};
        };
        if (committed.Contents->IsList()) {
            for (const DataNode& name : committed.Contents->Items()) {
                if (name.IsText())
                    consider(name.AsText(), nullptr);
            }
        } else if (committed.Contents->IsMap()) {
            for (const auto& [target, how] : committed.Contents->Entries()) {
                if (how.IsMap())
                    consider(target, &how);
            }
        }
    }
    // New versions that no record names are a pass that never was.
    std::vector<std::string> leftovers;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error)) {
        const std::string name = entry.path().filename();
        const bool isNamed =
            std::ranges::any_of(_unplaced, [&](const auto& unplaced) { return unplaced.second.Draft == name; });
        if (name.ends_with(NewVersion) && !isNamed)
            leftovers.push_back(name);
    }
    for (const std::string& name : leftovers) {
        try {
            RemoveDraft(name);
        } catch (const SaveIoError& error) {
            Log::Warning("{}", error.what());
        }
    }
    if (committed.IsMissing)
        return;
    if (!_unplaced.empty())
        Log::Info("Completing the save pass that was cut short");
    Place();
}

void SaveFiles::Place() {
    // The record's rename is on the disk before any file's, or a file could be rotated into its backup by a pass that
    // the folder then holds as one that never was.
    const auto syncFolder = [&] { return SyncFolder(); };
    Perform(WriteStep::SyncFolder, syncFolder, _folder.string());
    for (auto next = _unplaced.begin(); next != _unplaced.end();) {
        try {
            PlaceOne(next->first, next->second);
            next = _unplaced.erase(next);
        } catch (const StepFailure& failure) {
            if (failure.IsDiskRefusal())
                throw;
            TellOnce(fmt::format("{}. Its new version waits beside it, read from there and written over by each "
                                 "later pass, until the folder lets it be put in place.",
                                 failure.what()));
            ++next;
        }
    }
    Perform(WriteStep::SyncFolder, syncFolder, _folder.string());
    if (!_unplaced.empty())
        return;
    const fs::path record = _folder / CommitRecord;
    ClearWay(CommitRecord);
    Perform(WriteStep::Finish, [&] { return unlink(record.c_str()) == 0 || errno == ENOENT; }, record.string());
    Perform(WriteStep::SyncFolder, syncFolder, _folder.string());
}

bool SaveFiles::SyncFolder() const {
    return FileDescriptor(_folder, O_RDONLY | O_DIRECTORY).Sync();
}

void SaveFiles::PlaceOne(const std::string& target, const Unplaced& how) {
    const fs::path path = _folder / target;
    const fs::path draft = _folder / how.Draft;
    if (!IsThere(draft))
        return;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(draft, error))) {
        // Something took the new version's place: it is set aside, and what it held goes with the next pass.
        ClearWay(how.Draft);
        const bool isBackup = target.ends_with(Backup);
        const auto file = _files.find(isBackup ? target.substr(0, target.size() - Backup.size()) : target);
        if (file != _files.end() && isBackup)
            file->second.BackupVersion.clear();
        else if (file != _files.end())
            file->second.IsUnsaved = true;
        return;
    }
    ClearWay(target);
    if (how.Rotates && IsThere(path)) {
        const fs::path backup = WithSuffix(path, Backup);
        ClearWay(target + Backup);
        Perform(WriteStep::Rename, [&] { return std::rename(path.c_str(), backup.c_str()) == 0; }, path.string());
    }
    Perform(WriteStep::Rename, [&] { return std::rename(draft.c_str(), path.c_str()) == 0; }, path.string());
}

fs::path SaveFiles::CurrentOf(std::string_view file) const {
    const auto waiting = _unplaced.find(file);
    return _folder / (waiting == _unplaced.end() ? std::string(file) : waiting->second.Draft);
}

fs::path SaveFiles::BackupOf(std::string_view file) const {
    const std::string backup = file + Backup;
    if (const auto waiting = _unplaced.find(backup); waiting != _unplaced.end())
        return _folder / waiting->second.Draft;
    // Before its renames, the version that the standing pass replaces is still the current one.
    const auto replaced = _unplaced.find(file);
    if (replaced != _unplaced.end() && replaced->second.Rotates && IsThere(_folder / file))
        return _folder / file;
    return _folder / backup;
}

std::string SaveFiles::OtherDraft(const Unplaced& waiting) {
    const std::string_view draft = waiting.Draft;
    return draft.ends_with(Join(NewVersion, NewVersion))
               ? std::string(draft.substr(0, draft.size() - NewVersion.size()))
               : draft + NewVersion;
}

void SaveFiles::ClearWay(std::string_view name) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(_folder / name, error);
    if (!fs::exists(status) || fs::is_regular_file(status))
        return;
    MoveAside(name);
    Log::Warning("{} is in the way of the save pass: it is {}. It is kept as {}{}.", (_folder / name).string(),
                 KindOf(status.type()), name, Aside);
}

void SaveFiles::RemoveDraft(std::string_view name) {
    const fs::path path = _folder / name;
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
        ClearWay(name);
        return;
    }
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        ThrowStep(path.string(), errno);
}

void SaveFiles::MoveAside(std::string_view name) {
    const fs::path path = _folder / name;
    const fs::path aside = WithSuffix(path, Aside);
    std::error_code error;
    // Whatever was set aside before, which may itself be a folder, makes room.
    fs::remove_all(aside, error);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        const std::error_code cause(errno, std::generic_category());
        throw StepFailure(fmt::format("cannot set aside {}: {}", path.string(), cause.message()), cause);
    }
}

void SaveFiles::Perform(WriteStep step, const std::function<bool()>& operation, std::string_view what) {
    const bool isRefused = ShouldFail && ShouldFail(step);
    if (!isRefused && operation())
        return;
    ThrowStep(what, isRefused ? EIO : errno);
}

void SaveFiles::TellOnce(const std::string& message) {
    if (_told.insert(message).second)
        Log::Warning("{}", message);
}

}  // namespace throng
