#pragma once

#include "engine/data/Fields.h"

#include <filesystem>
#include <functional>
#include <optional>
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
class SaveFiles {
public:
    /// The steps of a write, in order. Whichever fails, the file is afterwards the whole old one or the whole new one.
    enum class WriteStep { OpenTemporary, WriteTemporary, SyncTemporary, Rename, SyncFolder };

    static constexpr std::string_view DefaultFile = "SaveData.stash";

    explicit SaveFiles(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path PathOf(std::string_view file) const;
    bool Exists(std::string_view file) const;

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

    /// Replaces the keys of the map `values` and keeps the file's other keys.
    void Write(std::string_view file, const DataNode& values);
    void CreateEmpty(std::string_view file);
    /// Renames the file to "<file>.corrupt", so that a person can still rescue it.
    void MoveAside(std::string_view file);
    void Delete(std::string_view file);

    /// Lets tests and soak runs stand in for a failing disk: a step for which it returns true fails.
    std::function<bool(WriteStep)> ShouldFail;

private:
    const DataNode& Contents(std::string_view file);
    void Replace(std::string_view file, DataNode contents);

    std::filesystem::path _folder;
    std::map<std::string, DataNode, std::less<>> _contents;  ///< The files read or written so far.
};

}  // namespace throng
