#include "engine/scene/AssetDatabase.h"

#include "engine/scene/Routine.h"
#include "engine/scene/internal/AssetLoader.h"

#include <set>

namespace throng {

namespace {

Task<> LoadInNextFrame(std::string name, Action<Ref<Asset>> onLoaded) {
    co_await After(NextFrame{});
    onLoaded(Assets().TryLoad<Asset>(name));
}

}  // namespace

AssetDatabase::AssetDatabase(std::vector<std::filesystem::path> roots, const TypeRegistry& types)
    : _index(std::make_unique<AssetIndex>(std::move(roots), types)),
      _loader(std::make_unique<AssetLoader>(*_index, types)) {}

AssetDatabase::~AssetDatabase() = default;

void AssetDatabase::LoadAsync(std::string name, Action<Ref<Asset>> onLoaded) {
    LoadInNextFrame(std::move(name), std::move(onLoaded));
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
    for (const std::filesystem::path& root : _index->Roots()) {
        if (std::filesystem::is_regular_file(root / relativePath))
            return root / relativePath;
    }
    return std::nullopt;
}

std::vector<std::string> AssetDatabase::Names() const {
    return _index->Names();
}

bool AssetDatabase::CheckAll() {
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
        Asset& asset = _loader->Load(std::string(name), {});
        isLoaded = true;
        return &AssetLoader::Pick(asset, target, {});
    } catch (const DataError& error) {
        if (mustExist || !isLoaded)
            Log::Error("{}", error.what());
        return nullptr;
    }
}

Asset& AssetDatabase::Adopt(std::unique_ptr<Asset> asset) {
    return _loader->Adopt(std::move(asset));
}

}  // namespace throng
