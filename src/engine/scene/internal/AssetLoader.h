#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/internal/AssetIndex.h"
#include "engine/scene/internal/TemplatePlanner.h"

namespace throng {

/// Reads assets and keeps them. Every fault is thrown as a DataError, so that one deep in a chain of references is
/// reported once, at its own line.
class AssetLoader final : public RefResolver {
public:
    AssetLoader(const AssetIndex& index, const TypeRegistry& types);

    /// `where` is the data that asked for it, if any.
    Asset& Load(const std::string& name, const DataNode& where);
    /// As Load, but in a running game a kind of file that it can go on without loads a stand-in, with a warning,
    /// when its file is gone or cannot be read.
    Asset& LoadFor(const std::string& name, const RefTarget& target, const DataNode& where);
    bool IsLoaded(std::string_view name) const { return FindLoaded(name) != nullptr; }
    /// The asset itself, or the part of a template's root that the target accepts.
    static Tracked& Pick(Asset& asset, const RefTarget& target, const DataNode& where);
    Tracked& Resolve(const DataNode& reference, const RefTarget& target) override;
    /// Whether a text that could be a path is the name of an asset that the target, an interface, accepts.
    bool NamesAssetFor(const std::string& text, const RefTarget& target);

    Asset& Adopt(std::unique_ptr<Asset> asset, const std::string& name = {});
    static void Release(Asset& asset) { asset._isReleased = true; }
    void ReleaseUnused();
    void Clear() { _assets.clear(); }

    const TypeRegistry& Types() const { return _types; }
    const TemplatePlanner& Planner() const { return _planner; }

    /// Off while the assets are checked, where a stand-in would hide a fault.
    bool TakesStandIns = true;

private:
    Asset* FindLoaded(std::string_view key) const;
    Asset* StandIn(const std::string& name, const RefTarget& target, const DataError& fault);
    const std::filesystem::path& FileOf(const std::string& name, const DataNode& where) const;
    Asset& LoadFile(const std::string& name, const DataNode& where);
    Asset& LoadTemplate(const std::string& name, const DataNode& where);
    Asset& LoadInline(const DataNode& body, const RefTarget& target);
    Asset& ReadAsset(const DataNode& body, const std::type_info& defaultType, const std::string& name);
    DataNode WithInheritedFields(DataNode body, int depth);
    DataNode ObjectsOf(const std::string& name, const DataNode& where);
    void Import(const std::string& name, const std::filesystem::path& file);
    /// Fills in an asset that is already findable, and drops it again if that fails.
    Asset& Fill(Asset& asset, const std::function<void()>& fill);

    const AssetIndex& _index;
    const TypeRegistry& _types;
    TemplatePlanner _planner;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::map<std::string, Ref<Asset>, std::less<>> _byName;
    std::map<std::string, DataNode> _importedObjects;
    /// The files that others extend, as read: many materials extend one.
    std::map<std::filesystem::path, DataNode> _bases;
};

}  // namespace throng
