#pragma once

#include "framework/core/links/AssetLinkBase.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace throng {

/// A link by identifier to a packaged asset. In data it is written as the asset's name.
class ResourceAssetLink final : public AssetLinkBase {
public:
    static constexpr std::string_view ResourceFolder = "Resources/";

    ResourceAssetLink() = default;
    /// A link to the asset of that name: "Screens/GameScreen".
    explicit ResourceAssetLink(std::string_view assetName);
    static ResourceAssetLink FromGuid(std::string guid);

    const std::string& AssetGuid() const { return _assetGuid; }
    bool IsEmpty() const override { return _assetGuid.empty(); }

    /// "Resources/Screens/GameScreen.prefab"; empty for an unknown identifier.
    const std::string& FullPath() const { return Paths().Full; }
    /// "Screens/GameScreen".
    const std::string& ResourcePath() const { return Paths().Resource; }
    /// "GameScreen".
    const std::string& Name() const { return Paths().Name; }
    bool IsResource() const { return !ResourcePath().empty(); }
    /// Template or Asset.
    const std::type_info& AssetType() const;

private:
    struct ResolvedPaths {
        std::string Full;
        std::string Resource;
        std::string Name;
    };

    Ref<Asset> LoadAsset() const override;
    void LoadAssetAsync(Action<Ref<Asset>> onLoaded) const override;
    const ResolvedPaths& Paths() const;

    std::string _assetGuid;
    mutable ResolvedPaths _paths;
};

template <>
struct FieldCodec<ResourceAssetLink> {
    static void Read(ResourceAssetLink& link, const DataNode& node, ReadContext&);
};

}  // namespace throng
