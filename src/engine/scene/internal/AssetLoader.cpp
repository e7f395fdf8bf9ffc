/*
 * Turns asset names and inline data into live assets, each loaded once and then shared. A name is
 * first looked up among what is loaded; otherwise its file is read as YAML, built as a template or
 * handed to an importer, and the result is adopted. Adoption comes before filling, so references
 * met while filling can lead back to an unfinished asset. Ownership lies in _assets, while _byName
 * only refers to them.
 */
#include "engine/scene/internal/AssetLoader.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/data/Formats.h"
#include "engine/scene/AssetImporter.h"
#include "engine/scene/internal/TemplateBuilder.h"

namespace throng {

namespace {

// Files that extend each other in a circle are not looked for as such; they are caught by running
// past this depth.
constexpr int LongestExtendsChain = 32;

bool IsTemplateFile(const std::filesystem::path& file) {
    return file.extension() == TemplateExtension || file.extension() == SceneExtension;
}

/// What no reader of a file's kind can make sense of, said in the same way for every kind.
void ExpectData(const std::filesystem::path& file) {
    // When the system cannot tell the status or size, the checks let the file through and its
    // reader reports the fault.
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(file, unknown);
    const auto fail = [&](std::string_view fault) { throw DataError({}, fmt::format("{}: {}", file.string(), fault)); };
    if (std::filesystem::is_directory(status))
        fail("is a folder");
    if (!unknown && !std::filesystem::is_regular_file(status))
        fail("is not a regular file");
    if (!unknown && std::filesystem::file_size(file, unknown) == 0 && !unknown)
        fail("is empty");
}

}  // namespace

// The planner calls back into this object through the bound pointer, so the loader must stay at
// one address. The index and the types are held by reference and must outlive it.
AssetLoader::AssetLoader(const AssetIndex& index, const TypeRegistry& types)
    : _index(index), _types(types), _planner(types, std::bind_front(&AssetLoader::ObjectsOf, this)) {}

Asset& AssetLoader::Load(const std::string& name, const DataNode& where) {
    Asset* loaded = FindLoaded(name);
    Asset& asset = loaded ? *loaded : LoadFile(name, where);
    // Asking for an asset again takes back an earlier Release, so the next ReleaseUnused spares
    // it.
    asset._isReleased = false;
    return asset;
}

Tracked& AssetLoader::Pick(Asset& asset, const RefTarget& target, const DataNode& where) {
    if (target.Accepts(asset))
        return asset;
    // An asset that the target accepts is taken as it is; only then is a template searched for a
    // fitting part, and never when the target wants an asset.
    if (const auto* objects = dynamic_cast<Template*>(&asset); objects && !target.IsAsset)
        return PickFromObject(objects->Root(), target, {}, where);
    where.Fail(fmt::format("expected a {}, but '{}' is a {}", TypeName(target.Type),
                           asset._path.empty() ? "this" : asset._path, TypeName(typeid(asset))));
}

Asset& AssetLoader::LoadFor(const std::string& name, const RefTarget& target, const DataNode& where) {
    try {
        return Load(name, where);
    } catch (const DataError& fault) {
        if (Asset* standIn = StandIn(name, target, fault))
            return *standIn;
        throw;
    }
}

Tracked& AssetLoader::Resolve(const DataNode& reference, const RefTarget& target) {
    // A reference is either a plain name, a map whose one key is "template", or a map without that
    // key, which is the body of an inline asset.
    const DataNode* name = reference.IsMap() ? reference.Find("template") : &reference;
    if (name && reference.IsMap() && reference.Entries().size() > 1)
        reference.Fail("a reference to a template takes no other keys");
    Asset& asset = name ? LoadFor(name->AsText(), target, *name) : LoadInline(reference, target);
    // Nothing here clears this mark again, so an asset that data refers to survives ReleaseUnused
    // even after a Release.
    asset._isReferredToByData = true;
    return Pick(asset, target, reference);
}

bool AssetLoader::NamesAssetFor(const std::string& text, const RefTarget& target) {
    const std::filesystem::path* file = _index.Find(text);
    // The extension is checked before loading, so a text that happens to match a model or scene
    // does not load it. A broken .asset file still throws.
    return file && file->extension() == AssetExtension && target.Accepts(Load(text, {}));
}

Asset& AssetLoader::Adopt(std::unique_ptr<Asset> asset, const std::string& name) {
    if (!name.empty()) {
        asset->_path = name;
        asset->_name = ShortNameOf(name);
        // A name that is already known now leads to the new asset. Unnamed assets keep an empty
        // path and are only owned.
        _byName[name] = asset.get();
    }
    return *_assets.emplace_back(std::move(asset));
}

void AssetLoader::ReleaseUnused() {
    // The assets are moved out first and destroyed on return, when _assets no longer holds emptied
    // slots.
    std::vector<std::unique_ptr<Asset>> unused;
    for (auto& asset : _assets) {
        if (asset->_isReleased && !asset->_isReferredToByData)
            unused.push_back(std::move(asset));
    }
    std::erase(_assets, nullptr);
}

Asset* AssetLoader::FindLoaded(std::string_view key) const {
    // Entries stay in _byName when their asset is destroyed, so a found key may still give null,
    // which counts as not loaded.
    const auto found = _byName.find(key);
    return found == _byName.end() ? nullptr : found->second.Get();
}

Asset* AssetLoader::StandIn(const std::string& name, const RefTarget& target, const DataError& fault) {
    if (!TakesStandIns || name.find('#') != std::string::npos)
        return nullptr;
    const std::filesystem::path* file = _index.Find(name);
    std::vector<AssetImporter*> importers;
    if (!file)
        importers = _types.Importers();
    else if (AssetImporter* importer = _types.FindImporter(file->extension().string()))
        importers.push_back(importer);
    for (AssetImporter* importer : importers) {
        std::unique_ptr<Asset> standIn = importer->StandIn(target, file);
        if (standIn && target.Accepts(*standIn)) {
            // Once it is in place, nothing asks for the file again, and so it is said once.
            Log::Warning("The game goes on without it: {}", fault.what());
            return &Adopt(std::move(standIn), name);
        }
    }
    return nullptr;
}

const std::filesystem::path& AssetLoader::FileOf(const std::string& name, const DataNode& where) const {
    const std::filesystem::path* file = _index.Find(name);
    if (!file)
        where.Fail(fmt::format("there is no asset '{}'{}", name, SuggestNearest(name, _index.Names())));
    ExpectData(*file);
    return *file;
}

Asset& AssetLoader::LoadFile(const std::string& name, const DataNode& where) {
    const std::filesystem::path& file = FileOf(name, where);
    const std::string fileName = name.substr(0, name.find('#'));
    if (name == fileName && file.extension() == AssetExtension)
        return ReadAsset(ReadYamlFile(file), typeid(Asset), name);
    // Imported objects outlast the template built from them, so a released template is rebuilt
    // without importing the file again.
    if (name == fileName && (IsTemplateFile(file) || _importedObjects.contains(name)))
        return LoadTemplate(name, where);

    // The whole file is imported even for one piece: "Models/Figure#Body" imports "Models/Figure",
    // then looks for the piece under its full name.
    Import(fileName, file);
    if (Asset* imported = FindLoaded(name))
        return *imported;
    if (_importedObjects.contains(name))
        return LoadTemplate(name, where);
    std::vector<std::string> pieces;
    // The map is sorted, so the names that start with "Models/Figure#" stand together and the loop
    // ends at the first other one.
    for (auto piece = _byName.lower_bound(fileName + "#");
         piece != _byName.end() && piece->first.starts_with(fileName + "#"); ++piece)
        pieces.push_back(piece->first);
    where.Fail(fmt::format("there is no asset '{}'{}", name, SuggestNearest(name, pieces)));
}

Asset& AssetLoader::LoadTemplate(const std::string& name, const DataNode& where) {
    // The plan is made before anything is adopted, so a fault in it leaves no empty template
    // behind.
    const ObjectPlan plan = _planner.TakePlanOf(name, where);
    auto& result = static_cast<Template&>(Adopt(std::make_unique<Template>(), name));
    return Fill(result, [&] { TemplateBuilder::Build(result, plan, *this); });
}

Asset& AssetLoader::LoadInline(const DataNode& body, const RefTarget& target) {
    // Every copy of a nested template shares the asset that was written in it, which lets them draw as one batch.
    const DataOrigin& origin = body.Origin();
    // The place alone is not enough, as one line can hold several bodies; the type and the content
    // tell them apart.
    const std::string key =
        fmt::format("{}:{}:{}:{}", origin.File ? *origin.File : "", origin.Line, target.Type.name(), ToJson(body));
    if (Asset* loaded = FindLoaded(key))
        return *loaded;
    Asset& asset = ReadAsset(body, target.Type, {});
    _byName[key] = asset;
    return asset;
}

Asset& AssetLoader::ReadAsset(const DataNode& body, const std::type_info& defaultType, const std::string& name) {
    const DataNode values = WithInheritedFields(body, 0);
    ReadContext context{.Types = &_types, .Refs = this};
    const TypeInfo& type = FindRecordType(values, defaultType, context);
    std::unique_ptr<Asset> created = type.CreateAs<Asset>();
    if (!created)
        values.Fail(type.Name + " is not an asset");
    Asset& asset = Adopt(std::move(created), name);
    // AfterFieldsSet runs inside Fill too, so an asset that rejects its values there is dropped
    // like one that cannot be read.
    return Fill(asset, [&] {
        ReadRecord(asset, values, context, "type");
        asset.AfterFieldsSet();
    });
}

DataNode AssetLoader::WithInheritedFields(DataNode body, int depth) {
    const DataNode* base = body.IsMap() ? body.Find("extends") : nullptr;
    if (!base)
        return body;
    const std::filesystem::path& file = FileOf(base->AsText(), *base);
    if (file.extension() != AssetExtension)
        base->Fail("an asset can extend only an .asset file");
    if (depth > LongestExtendsChain)
        base->Fail("an asset cannot extend itself");
    // Bases are kept as read, without their own inherited fields, so the recursion below resolves
    // those on each use.
    auto parsed = _bases.find(file);
    if (parsed == _bases.end())
        parsed = _bases.emplace(file, ReadYamlFile(file)).first;
    DataNode values = WithInheritedFields(parsed->second, depth + 1);
    // The key has done its work and must not reach the record as a field. A base with color and
    // size, extended by a body with only size, gives the base's color and the body's size.
    body.Remove("extends");
    values.MergeKeys(body);
    return values;
}

DataNode AssetLoader::ObjectsOf(const std::string& name, const DataNode& where) {
    const std::filesystem::path& file = FileOf(name, where);
    if (IsTemplateFile(file))
        return ReadYamlFile(file);
    // A template file is read anew on each call, but an imported one only when its objects are not
    // yet known.
    if (!_importedObjects.contains(name))
        Import(name, file);
    if (!_importedObjects.contains(name))
        where.Fail(fmt::format("'{}' is not a template", name));
    return _importedObjects.at(name);
}

void AssetLoader::Import(const std::string& name, const std::filesystem::path& file) {
    AssetImporter* importer = _types.FindImporter(file.extension().string());
    // Returning quietly leaves it to the callers, which find nothing under the name and report
    // that at the data that asked.
    if (!importer)
        return;
    ImportedFile imported;
    try {
        imported = importer->Import(file, name);
    } catch (const std::exception& error) {
        // Importers may throw any standard exception; here it becomes a DataError that names the
        // file.
        throw DataError({}, fmt::format("{}: {}", file.string(), error.what()));
    }
    // What is still loaded from an earlier import stays, since there are references to it.
    const auto keep = [this](std::unique_ptr<Asset> asset, const std::string& assetName) {
        if (asset && !FindLoaded(assetName))
            Adopt(std::move(asset), assetName);
    };
    keep(std::move(imported.Main), name);
    for (auto& [piece, asset] : imported.Pieces)
        keep(std::move(asset), name + "#" + piece);
    // Unlike loaded assets, the objects are replaced by each import, which affects only templates
    // built later.
    if (imported.Objects)
        _importedObjects[name] = std::move(*imported.Objects);
}

Asset& AssetLoader::Fill(Asset& asset, const std::function<void()>& fill) {
    // Copied because drop destroys the asset, and the message is put together after that.
    const std::string name = asset._path;
    const auto drop = [&] { std::erase_if(_assets, [&](const auto& each) { return each.get() == &asset; }); };
    try {
        fill();
        return asset;
    } catch (const DataError&) {
        drop();
        throw;
    } catch (const std::exception& error) {
        drop();
        throw DataError({}, fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace throng
