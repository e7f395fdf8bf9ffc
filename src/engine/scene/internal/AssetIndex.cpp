/*
 * Maps asset names to files by walking the root folders once, in the constructor. A name is the
 * path below its root without the extension, so files that differ only in extension compete for
 * one name. The map does not change afterwards, so the pointers that Find returns stay good as
 * long as the index lives.
 */
#include "engine/scene/internal/AssetIndex.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace throng {

namespace {

bool HoldsAsset(const std::filesystem::path& file, const TypeRegistry& types) {
    const std::string extension = file.extension().string();
    return extension == AssetExtension || extension == TemplateExtension || extension == SceneExtension ||
           types.FindImporter(extension);
}

}  // namespace

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& root, const EntryFilter& isKept) {
    std::vector<std::filesystem::path> files;
    // With an error code, a root that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code missingFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missingFolder)) {
        if (isKept ? isKept(entry.path()) : entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(root));
    }
    // Directory order is unspecified; sorting makes the winner among files of one name the same on
    // every run.
    std::ranges::sort(files);
    return files;
}

std::string AssetNameOf(std::filesystem::path relativePath) {
    return relativePath.replace_extension().generic_string();
}

std::string ShortNameOf(std::string_view name) {
    // Without a separator, npos + 1 wraps to 0 and the whole name is kept.
    return std::string(name.substr(name.find_last_of("/#") + 1));
}

AssetIndex::AssetIndex(std::vector<std::filesystem::path> roots, const TypeRegistry& types) : _roots(std::move(roots)) {
    for (const std::filesystem::path& root : _roots) {
        decltype(_files) files;
        // Whatever stands under an asset's file name is listed, a folder too, so that loading it tells what is wrong
        // with it, rather than blaming the files that name it.
        const auto holdsAsset = [&](const std::filesystem::path& entry) { return HoldsAsset(entry, types); };
        for (const std::filesystem::path& file : ListFiles(root, holdsAsset)) {
            // The first in sorted order wins: of Blue.asset and Blue.txt, "Blue" stands for
            // Blue.asset and the other is reported.
            const auto [entry, isNew] = files.emplace(AssetNameOf(file), root / file);
            if (!isNew)
                Log::Error("{}: has the same name as {}", (root / file).string(), entry->second.string());
        }
        // merge leaves names that are already present alone, so an earlier root overrides a later
        // one, without an error.
        _files.merge(files);
    }
}

const std::filesystem::path* AssetIndex::Find(std::string_view name) const {
    // "Models/Figure#Body" looks up "Models/Figure"; without a '#', substr takes the whole name.
    const auto found = _files.find(name.substr(0, name.find('#')));
    return found == _files.end() ? nullptr : &found->second;
}

std::vector<std::string> AssetIndex::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : _files)
        names.push_back(name);
    return names;
}

}  // namespace throng
