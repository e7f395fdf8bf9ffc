#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace throng {

/// One change that a process made to the entries or the files of one folder, as the kernel was asked for it. Files
/// are told apart by what the folder's names pointed at, so that a write through a file that has since been renamed
/// lands in the right one.
struct FolderOperation {
    enum class Kind { Create, Write, Truncate, Sync, Rename, Unlink, SyncFolder };

    Kind What = Kind::Create;
    int File = -1;             ///< Which file, for all but SyncFolder.
    std::string Name;          ///< The file's name at the time; for Rename, its old name.
    std::string NewName;       ///< For Rename.
    std::uint64_t Offset = 0;  ///< Where a Write starts; the length that a Truncate leaves.
    std::string Bytes;         ///< What a Write wrote.

    bool ChangesNames() const { return What == Kind::Create || What == Kind::Rename || What == Kind::Unlink; }
    std::string Describe() const;
};

/// The system calls to trace, for the list that the tracer is given.
extern const char* const TracedCalls;

/// Reads the tracer's output (every process and thread, descriptors with their paths, every string in hex and in
/// full) and keeps what touched the folder. Throws on a change to the folder that it cannot follow, so that nothing
/// goes unmodelled.
std::vector<FolderOperation> ReadFolderTrace(const std::filesystem::path& trace, const std::filesystem::path& folder);

}  // namespace throng
