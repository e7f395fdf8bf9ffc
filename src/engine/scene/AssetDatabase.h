#pragma once

#include "engine/base/Task.h"
#include "engine/scene/Template.h"

#include <filesystem>
#include <optional>

namespace throng {

class AssetIndex;
class AssetLoader;

/// Finds, loads and owns assets and templates. A name is a path below an asset folder, without the extension.
class AssetDatabase {
public:
    /// A name in an earlier folder hides the same name in a later one.
    AssetDatabase(std::vector<std::filesystem::path> roots, const TypeRegistry& types);
    ~AssetDatabase();

    /// T is an asset class; or SceneObject, for a template's root; or a component class or interface of that root.
    /// A missing asset, one of another class and a faulty one give null, and are each reported to the engine as a
    /// damaged file, which may end the game; a sound that cannot be read is silence instead, with a warning.
    template <class T>
    Ref<T> Load(std::string_view name) {
        return dynamic_cast<T*>(LoadAs(name, RefTargetOf<T>(), /*mustExist=*/true));
    }

    /// As Load, but only faulty data is logged.
    template <class T>
    Ref<T> TryLoad(std::string_view name) {
        return dynamic_cast<T*>(LoadAs(name, RefTargetOf<T>(), /*mustExist=*/false));
    }

    /// Answers in the next frame, with null if there is no such asset. A template comes as a Template.
    void LoadAsync(std::string name, Action<Ref<Asset>> onLoaded);
    /// Loads the files that an asset refers to, those that they refer to first, reading a few files in each frame, so
    /// that a large one loads over several frames. The asset itself is left to Load, which then finds its parts ready,
    /// and reports their faults. By counting files rather than time, a run stays the same on every machine.
    Task<> LoadPartsInSteps(std::string name, int readsEachFrame);

    /// A nameless asset with default values, or made from the arguments. It lasts until it is released.
    template <std::derived_from<Asset> T, class... Args>
    Ref<T> Create(Args&&... arguments) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }

    /// Offers the asset to the next ReleaseUnused. Loading it again takes the offer back.
    void Release(Ref<Asset> asset);
    /// Destroys the released assets that no loaded data refers to.
    void ReleaseUnused();

    bool Exists(std::string_view name) const;
    /// The file behind a name.
    std::optional<std::filesystem::path> FileOf(std::string_view name) const;
    /// Any file below the asset folders, by its path with extension; or whatever else stands under that name.
    std::optional<std::filesystem::path> FindFile(const std::filesystem::path& relativePath) const;
    /// Every asset's and scene's name, sorted.
    std::vector<std::string> Names() const;
    /// Loads everything, logging each fault. Returns whether there were none.
    bool CheckAll();

private:
    friend class Engine;

    /// Destroys every asset while the database can still be called by their destructors.
    void Clear();
    Tracked* LoadAs(std::string_view name, const RefTarget& target, bool mustExist);
    /// The names of other files that its data mentions, if it is data.
    std::vector<std::string> PartsOf(std::string_view name) const;
    Asset& Adopt(std::unique_ptr<Asset> asset);

    std::unique_ptr<AssetIndex> _index;
    std::unique_ptr<AssetLoader> _loader;
};

/// The current engine's assets.
AssetDatabase& Assets();

}  // namespace throng
