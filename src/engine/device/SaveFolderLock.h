#pragma once

#include "engine/device/FileDescriptor.h"
#include "engine/device/SaveFiles.h"

#include <filesystem>
#include <memory>

namespace throng {

/// Another process holds the save folder.
class SaveFolderInUse : public SaveError {
public:
    using SaveError::SaveError;
};

/// Keeps every other process off one save folder for as long as it lives: two games writing one folder would each
/// write over the other's progress. The lock is the kernel's, on a file in the folder, so it ends with the process
/// however that dies.
class SaveFolderLock {
public:
    static constexpr std::string_view FileName = "SaveFolder.lock";

    /// Makes the folder if it is not there. Throws a SaveFolderInUse that names the folder when another process holds
    /// it. A disk that refuses the lock file altogether is logged, and the folder is used unlocked: nothing can be
    /// saved there then anyway.
    explicit SaveFolderLock(const std::filesystem::path& folder);

    bool IsHeld() const { return _file != nullptr; }

private:
    std::unique_ptr<FileDescriptor> _file;
};

}  // namespace throng
