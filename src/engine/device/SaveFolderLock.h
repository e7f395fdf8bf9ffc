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
/// write over the other's progress. The lock is the kernel's, on the folder itself, so it ends with the process
/// however that dies, and nothing that is done to the entries in the folder takes it away.
class SaveFolderLock {
public:
    /// Makes the folder if it is not there. Throws a SaveFolderInUse that names the folder when another process holds
    /// it. A folder that cannot be opened or locked at all is logged, and used unlocked: nothing can be saved there
    /// then anyway.
    explicit SaveFolderLock(const std::filesystem::path& folder);

    bool IsHeld() const { return _folder != nullptr; }
    /// Whether the path names the folder that is held, and not one put in its place since.
    bool Names(const std::filesystem::path& folder) const;

private:
    std::unique_ptr<FileDescriptor> _folder;
};

}  // namespace throng
