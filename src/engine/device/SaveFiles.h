#pragma once

#include "engine/data/Fields.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>

namespace throng {

class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The disk refused a read or a write.
class SaveIoError : public SaveError {
public:
    using SaveError::SaveError;
};

/// The file is not a save file.
class SaveParseError : public SaveError {
public:
    using SaveError::SaveError;
};

/// The key holds a value of another type.
class SaveTypeError : public SaveError {
public:
    using SaveError::SaveError;
};

/// Typed values by key in the named files of one folder. Each file is a JSON object. A file name may not hold a path,
/// nor be a name that the passes or the folder use for themselves, wherever it is named: a manifest or a record that
/// names one is not heeded for it.
///
/// Files are written in passes, each all or nothing: whenever the process dies, the folder holds the whole of some
/// pass, never a part of one. A pass writes each file's new version beside it, then a commit record that names them
/// with a hash of each, and only then renames them into place; the first use of a folder completes a pass whose record
/// is there and throws away one whose record is not. Until its renames are done, a committed pass's new versions are
/// read where they lie. Every pass leaves "<file>.backup" of every file as the pass before left it, and a manifest that
/// tells which files each of the two passes changed.
///
/// A file that cannot be read (damaged, not a regular file, too big, or refused by the disk) is renamed to
/// "<file>.corrupt", once, with a warning, and the files come back together from the last pass whose every file is
/// good; with none, each file takes its last good version, or starts empty. A file that parses is taken as it is. A
/// file that the manifest says the last pass wrote and that is missing is damaged too. Without a manifest that matches
/// the files, the files with a backup are still judged together, by their backups, with a warning that they may not
/// agree. The manifest keeps only the files that are on the disk or that the game opened.
///
/// An entry of another kind under a name that a pass uses is set aside as a damaged file is. A disk that refuses a
/// step fails the whole pass, to be tried again; a file that the folder refuses to replace never stops the others: its
/// new version waits beside it, read from there, and each later pass writes a newer one beside that.
class SaveFiles {
public:
    /// The steps of a pass, in order; Rename comes twice for each file that is already there. Bookkeep writes the
    /// manifest, the backup of each file that the pass leaves as it was, and the record; Commit is the record's
    /// rename. SyncFolder comes before Commit, between Commit and the first Rename, and after the last Rename.
    /// Whichever fails, the files are afterwards the whole old ones or the whole new ones.
    enum class WriteStep { OpenTemporary, WriteTemporary, SyncTemporary, Bookkeep, Commit, Rename, SyncFolder, Finish };

    static constexpr std::string_view DefaultFile = "SaveData.stash";
    /// Names the files of a pass that may be half renamed.
    static constexpr std::string_view CommitRecord = "SavePass.commit";
    /// For each file, a hash of its current version and of its backup: a file whose two are the same was not changed
    /// by the last pass, so that its backup is also its version in that pass.
    static constexpr std::string_view Manifest = "SavePass.manifest";
    /// Where games before this one took their lock on the folder: an old folder may still hold it.
    static constexpr std::string_view OldLockFile = "SaveFolder.lock";
    /// The analytics' journal of events, which lives beside the saves and is never one of them.
    static constexpr std::string_view JournalFile = "analytics.jsonl";
    /// Beyond this, a file is taken as damaged rather than read.
    static constexpr std::size_t LargestFileBytes = 16 << 20;

    /// Keys to replace, by file name.
    using Changes = std::map<std::string, DataNode, std::less<>>;

    explicit SaveFiles(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    static bool IsValidName(std::string_view file);
    std::filesystem::path PathOf(std::string_view file) const;

    /// Nothing when the file or the key is missing.
    std::optional<DataNode> Find(std::string_view file, std::string_view key);

    /// An int is not read as a float, nor the other way round.
    template <class T>
    std::optional<T> Read(std::string_view file, std::string_view key) {
        const std::optional<DataNode> node = Find(file, key);
        return node ? std::optional(Decode<T>(*node, key)) : std::nullopt;
    }

    template <class T>
    static T Decode(const DataNode& node, std::string_view key) {
        try {
            if (std::is_floating_point_v<T> && node.GetKind() != DataNode::Kind::Real)
                node.FailExpecting("a real number");
            return FromData<T>(node, {.IgnoreUnknownKeys = true});
        } catch (const DataError& error) {
            throw SaveTypeError("'" + std::string(key) + "': " + error.what());
        }
    }

    /// One pass. Replaces the keys of each map of values and keeps each file's other keys.
    void Write(const Changes& changes);
    void Write(std::string_view file, const DataNode& values);
    void CreateEmpty(std::string_view file);
    /// The file, and its backup.
    void Delete(std::string_view file);

    /// Lets tests and soak runs stand in for a failing disk: a step for which it returns true fails.
    std::function<bool(WriteStep)> ShouldFail;
    /// Whether the folder's path still names the folder that this game holds against other games. A pass that finds
    /// it does not is refused: another game may hold what the path names now.
    std::function<bool()> IsFolderHeld;

private:
    /// Keeps a file that a pass would make too big to be read back within the bound, by dropping the keys that this
    /// run has neither read nor written, largest first. Throws when the keys that the game knows are too many.
    void KeepWithinBound(std::string_view file, DataNode& whole);
    /// A save file as this process knows it.
    struct File {
        DataNode Contents = DataNode::Map();
        std::string Version;        ///< A hash of the version that is current on the disk; empty when there is none.
        std::string BackupVersion;  ///< The same of "<file>.backup".
        bool IsUnsaved = false;     ///< Contents are not on the disk yet, and go with the next pass.
        /// What stands on the disk as the current version must not become the backup: it is damaged, or was rolled
        /// back. The next pass writes the backup too.
        bool IsCurrentBad = false;
    };
    /// A new version that a standing record names and that is not in place yet.
    struct Unplaced {
        std::string Hash;
        bool Rotates = false;  ///< The version it replaces becomes the backup.
        std::string Draft;     ///< Its file: "<target>.tmp", or beside that when a newer one replaces one that waits.
    };

    File& Open(std::string_view file);
    void LoadFolder();
    /// Judges the files together: when one is damaged, they come back from the last pass whose every file is good.
    /// Without the manifest's "files", or when they do not match what can be read, each file's backup is taken as its
    /// version in the pass before the last.
    void Restore(const std::vector<std::string>& files, const DataNode* manifest);
    /// Each file's whole new contents.
    void Commit(Changes pass);
    void WriteDraft(const std::string& name, std::string_view bytes, bool isBookkeeping);
    /// Completes a pass that was committed but not renamed into place, and removes what an uncommitted one left.
    void Recover();
    void RecoverIfDue();
    void Place();
    void PlaceOne(const std::string& target, const Unplaced& how);
    bool SyncFolder() const;
    /// Where a file's version of the standing pass lies: its new version while that is not in place yet.
    std::filesystem::path CurrentOf(std::string_view file) const;
    std::filesystem::path BackupOf(std::string_view file) const;
    /// The other of the two names that a target's draft may have.
    static std::string OtherDraft(const Unplaced& waiting);
    void ClearWay(std::string_view name);
    void RemoveDraft(std::string_view name);
    void MoveAside(std::string_view name);
    void Perform(WriteStep step, const std::function<bool()>& operation, std::string_view what);
    void TellOnce(const std::string& message);

    std::filesystem::path _folder;
    std::map<std::string, File, std::less<>> _files;  ///< The files read or written so far.
    std::map<std::string, Unplaced, std::less<>> _unplaced;
    std::set<std::string, std::less<>> _told;
    bool _isLoaded = false;
    bool _isScanned = false;
    /// By file, the keys that the game has read or written: it knows them, and a file that grows too big keeps them.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> _knownKeys;
};

}  // namespace throng
