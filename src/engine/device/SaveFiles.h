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

/// Typed values by key in the named files of one folder. Each file is a JSON object. A file name may not hold a path.
///
/// Files are written in passes, each all or nothing: whenever the process dies, the folder holds the whole of some
/// pass, never a part of one. A pass writes each file's new version beside it, then a commit record that names them,
/// and only then renames them into place; the first use of a folder completes a pass whose record is there and
/// throws away one whose record is not. The version that a pass replaces is kept as "<file>.backup".
///
/// A file that cannot be read (damaged, not a regular file, too big, or refused by the disk) is renamed to
/// "<file>.corrupt", once, with a warning, and its backup takes its place; with no whole backup it starts empty.
class SaveFiles {
public:
    /// The steps of a pass, in order; Rename comes twice for each file that is already there. Whichever fails, the
    /// files are afterwards the whole old ones or the whole new ones.
    enum class WriteStep { OpenTemporary, WriteTemporary, SyncTemporary, Commit, Rename, SyncFolder, Finish };

    static constexpr std::string_view DefaultFile = "SaveData.stash";
    /// Names the files of a pass that may be half renamed.
    static constexpr std::string_view CommitRecord = "SavePass.commit";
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

private:
    /// Keeps a file that a pass would make too big to be read back within the bound, by dropping the keys that this
    /// run has neither read nor written, largest first. Throws when the keys that the game knows are too many.
    void KeepWithinBound(std::string_view file, DataNode& whole);
    const DataNode& Contents(std::string_view file);
    DataNode LoadDamaged(std::string_view file, std::string_view cause);
    void MoveAside(std::string_view file);
    /// Each file's whole new contents.
    void Commit(Changes contents);
    void RenameIntoPlace(const std::vector<std::string>& files);
    /// Completes a pass that was committed but not renamed into place, and removes what an uncommitted one left.
    void Recover();
    void RecoverIfDue();
    void Perform(WriteStep step, const std::function<bool()>& operation, std::string_view what);

    std::filesystem::path _folder;
    std::map<std::string, DataNode, std::less<>> _contents;  ///< The files read or written so far.
    std::set<std::string, std::less<>> _damaged;             ///< Files still on the disk that must not be backed up.
    /// By file, the keys that the game has read or written: it knows them, and a file that grows too big keeps them.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> _knownKeys;
    bool _isRecoveryDue = true;
};

}  // namespace throng
