/*
 * Resolves an identifier to its paths and loads the asset by the one relative to the resource
 * folder. Paths does this on demand and remembers the result, and the accessors, the type test and
 * both loads rest on it. Data holds names, which Read turns into links through the constructor.
 */
#include "framework/core/links/ResourceAssetLink.h"

#include "engine/base/Text.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/AssetGuids.h"
#include "framework/core/links/GuidMapper.h"
#include "framework/core/links/PathUtils.h"

namespace throng {

ResourceAssetLink::ResourceAssetLink(std::string_view assetName) : _assetGuid(AssetGuidOf(assetName)) {}

ResourceAssetLink ResourceAssetLink::FromGuid(std::string guid) {
    ResourceAssetLink link;
    link._assetGuid = std::move(guid);
    return link;
}

const std::type_info& ResourceAssetLink::AssetType() const {
    return Contains(FullPath(), ".prefab") ? typeid(Template) : typeid(Asset);
}

Ref<Asset> ResourceAssetLink::LoadAsset() const {
    return IsResource() ? Assets().Load<Asset>(ResourcePath()) : nullptr;
}

void ResourceAssetLink::LoadAssetAsync(Action<Ref<Asset>> onLoaded) const {
    if (IsResource())
        Assets().LoadAsync(ResourcePath(), std::move(onLoaded));
    else
        onLoaded(nullptr);
}

const ResourceAssetLink::ResolvedPaths& ResourceAssetLink::Paths() const {
    // An unknown identifier leaves Full empty, so it is looked up again at each call.
    if (IsEmpty() || !_paths.Full.empty())
        return _paths;
    _paths.Full = GuidMapper::GuidToAssetPath(_assetGuid);
    const std::string stem = PathUtils::RemovePathExtension(_paths.Full);
    // For "Resources/Screens/GameScreen.prefab" the folder is found at 0, and cutting 10
    // characters leaves "Screens/GameScreen". Without the folder, Resource stays empty and both
    // loads give null.
    if (const std::size_t folder = stem.find(ResourceFolder); folder != std::string::npos)
        _paths.Resource = stem.substr(folder + ResourceFolder.size());
    _paths.Name = std::filesystem::path(stem).filename();
    return _paths;
}

void FieldCodec<ResourceAssetLink>::Read(ResourceAssetLink& link, const DataNode& node, ReadContext&) {
    // Reset first, so that null or empty text clears an earlier link along with its remembered
    // paths.
    link = {};
    if (node.IsNull() || node.AsText().empty())
        return;
    const std::string& name = node.AsText();
    if (!Assets().Exists(name))
        node.Fail(fmt::format("there is no asset '{}'{}", name, SuggestNearest(name, Assets().Names())));
    link = ResourceAssetLink(name);
}

}  // namespace throng
