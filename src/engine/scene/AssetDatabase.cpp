/*
 * Finds and loads assets by name, leaving the search to an index and the loading to a loader.
 * Loading can be spread over frames: the files that an asset names are read first, a few at a
 * time, so that the final load finds them ready. Errors are treated by purpose: the stepwise load
 * leaves them to the final one, CheckAll logs each message once, and LoadAs turns them into null,
 * with or without a report.
 */
#include "engine/scene/AssetDatabase.h"

#include "engine/base/ScopeExit.h"
#include "engine/data/Formats.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "engine/scene/internal/AssetLoader.h"

#include <set>

namespace throng {

namespace {

// A coroutine keeps its by-value parameters in its own frame, so the name outlasts the wait; a
// reference might not.
Task<> LoadInNextFrame(std::string name, Action<Ref<Asset>> onLoaded) {
    co_await After(NextFrame{});
    onLoaded(Assets().TryLoad<Asset>(name));
}

bool IsData(const std::filesystem::path& file) {
    return file.extension() == AssetExtension || file.extension() == TemplateExtension;
}

/// A path has a folder: a bare word in data is seldom a name. A template is named under these keys; elsewhere a
/// path to one is most often a link, which is loaded only when it is followed, as levels and screens are.
void CollectPaths(const DataNode& node, bool namesTemplate, std::vector<std::pair<std::string, bool>>& paths) {
    if (node.IsText() && node.AsText().find('/') != std::string::npos) {
        // "Models/Man#Head" is cut to "Models/Man", the file to be read.
        paths.emplace_back(node.AsText().substr(0, node.AsText().find('#')), namesTemplate);
    } else if (node.IsList()) {
        for (const DataNode& item : node.Items())
            CollectPaths(item, false, paths);
    } else if (node.IsMap()) {
        for (const auto& [key, value] : node.Entries())
            CollectPaths(value, key == "template" || key == "extends", paths);
    }
}

}  // namespace

// The loader is built on the index, so the index must be made first.
AssetDatabase::AssetDatabase(std::vector<std::filesystem::path> roots, const TypeRegistry& types)
    : _index(std::make_unique<AssetIndex>(std::move(roots), types)),
      _loader(std::make_unique<AssetLoader>(*_index, types)) {}

// Defined here because a unique_ptr needs the complete type to delete it.
AssetDatabase::~AssetDatabase() = default;

void AssetDatabase::LoadAsync(std::string name, Action<Ref<Asset>> onLoaded) {
    LoadInNextFrame(std::move(name), std::move(onLoaded));
}

// Walks the parts depth first with its own stack, so that a part is loaded after those it names.
// If A names B and C, and B names D, the order is D, B, C. Opening a part to list its own parts
// and loading it count as one read each. The asset called name is not loaded itself; that is left
// to the caller.
Task<> AssetDatabase::LoadPartsInSteps(std::string name, int readsEachFrame) {
    struct Visit {
        std::string Name;
        std::vector<std::string> Parts;
        std::size_t Next = 0;
    };
    std::set<std::string, std::less<>> seen{name};
    std::vector<Visit> path{{name, PartsOf(name)}};
    int reads = 0;
    while (!path.empty()) {
        // A limit of 0 still makes progress, by one step each frame.
        if (reads >= readsEachFrame) {
            co_await After(NextFrame{});
            reads = 0;
        }
        // Not to be used after the push_back below, which may move the visits.
        Visit& visit = path.back();
        if (visit.Next < visit.Parts.size()) {
            std::string part = visit.Parts[visit.Next++];
            // The set ends cycles and skips repeats. A part that is already loaded is passed over
            // together with the parts it names.
            if (seen.insert(part).second && !_loader->IsLoaded(part)) {
                path.push_back({part, PartsOf(part)});
                ++reads;
            }
            continue;
        }
        if (path.size() > 1) {
            ++reads;
            try {
                _loader->Load(visit.Name, {});
            } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the final Load reports it.
            }
        }
        path.pop_back();
    }
}

// Empty for a name that is not found, for a file that is neither data nor a scene, and for one
// that cannot be read.
std::vector<std::string> AssetDatabase::PartsOf(std::string_view name) const {
    std::vector<std::pair<std::string, bool>> paths;
    const std::filesystem::path* file = _index->Find(name);
    if (!file || !(IsData(*file) || file->extension() == SceneExtension))
        return {};
    try {
        CollectPaths(ReadYamlFile(*file), false, paths);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): Load reports it.
    }
    std::vector<std::string> parts;
    for (auto& [path, namesTemplate] : paths) {
        const std::filesystem::path* partFile = _index->Find(path);
        // Under a template key any file but a scene counts; elsewhere only an asset file does.
        if (partFile &&
            (namesTemplate ? partFile->extension() != SceneExtension : partFile->extension() == AssetExtension))
            parts.push_back(std::move(path));
    }
    return parts;
}

void AssetDatabase::Release(Ref<Asset> asset) {
    if (asset)
        AssetLoader::Release(*asset);
}

void AssetDatabase::ReleaseUnused() {
    _loader->ReleaseUnused();
}

bool AssetDatabase::Exists(std::string_view name) const {
    return _index->Find(name) != nullptr;
}

std::optional<std::filesystem::path> AssetDatabase::FileOf(std::string_view name) const {
    const std::filesystem::path* file = _index->Find(name);
    return file ? std::optional(*file) : std::nullopt;
}

std::optional<std::filesystem::path> AssetDatabase::FindFile(const std::filesystem::path& relativePath) const {
    // Whatever stands there, so that a reader can tell what is wrong with something that is not a file.
    for (const std::filesystem::path& root : _index->Roots()) {
        // Links are not followed, so a broken one counts as found. The first root that has the
        // path wins.
        std::error_code unknown;
        if (std::filesystem::exists(std::filesystem::symlink_status(root / relativePath, unknown)))
            return root / relativePath;
    }
    return std::nullopt;
}

std::vector<std::string> AssetDatabase::Names() const {
    return _index->Names();
}

bool AssetDatabase::CheckAll() {
    _loader->TakesStandIns = false;
    // Restores the setting even when an error other than DataError passes through.
    const ScopeExit takeStandInsAgain([this] { _loader->TakesStandIns = true; });
    // Every file that depends on a faulty one fails with the same message.
    std::set<std::string> faults;
    for (const std::string& name : Names()) {
        try {
            _loader->Load(name, {});
        } catch (const DataError& error) {
            if (faults.insert(error.what()).second)
                Log::Error("{}", error.what());
        }
    }
    return faults.empty();
}

void AssetDatabase::Clear() {
    _loader->Clear();
}

Tracked* AssetDatabase::LoadAs(std::string_view name, const RefTarget& target, bool mustExist) {
    if (!mustExist && !Exists(name))
        return nullptr;
    bool isLoaded = false;
    try {
        Asset& asset = _loader->LoadFor(std::string(name), target, {});
        isLoaded = true;
        return &AssetLoader::Pick(asset, target, {});
    } catch (const DataError& error) {
        // Stays quiet only if the caller can do without the asset and it did load, but Pick failed
        // for this target. A file that exists and fails to load is reported either way.
        if (mustExist || !isLoaded)
            Engine::Current().ReportDamagedFile(error.what());
        return nullptr;
    }
}

Asset& AssetDatabase::Adopt(std::unique_ptr<Asset> asset) {
    return _loader->Adopt(std::move(asset));
}

}  // namespace throng
