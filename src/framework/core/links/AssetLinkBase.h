#pragma once

#include "engine/base/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace throng {

/// Names a heavy asset without loading it along with its owner. An asynchronous load belongs to the link object on
/// which it was started, so that object has to outlive the load.
class AssetLinkBase : public Tracked {
public:
    /// Raised after a load, even one that found nothing; not when the asset was loaded already.
    Event<> OnLoaded;

    virtual bool IsEmpty() const = 0;
    bool IsLoaded() const { return bool(_loadedAsset); }

    /// Loads first if need be. A template comes as a Template.
    Ref<Asset> LoadedAsset();

    /// The linked template's root (for SceneObject) or the root's T. Null for any other kind of asset.
    template <class T>
    Ref<T> GetLoadedAssetAs() {
        const Ref<Template> loaded = LoadedAsset().As<Template>();
        if (!loaded)
            return nullptr;
        if constexpr (std::same_as<T, SceneObject>)
            return loaded->Root();
        else
            return loaded->Root().GetComponent<T>();
    }

    void Load();
    /// Calls back at once when the asset is loaded already.
    void LoadAsync(Action<> callback);
    Task<> LoadAsyncTask();
    void InvokeLoad() const { OnLoaded.Raise(); }

    /// Lets the asset go in the next frame, unless it is loaded again before then.
    void Unload();
    void Dispose() { Unload(); }

private:
    virtual Ref<Asset> LoadAsset() const = 0;
    virtual void LoadAssetAsync(Action<Ref<Asset>> onLoaded) const = 0;

    /// Whether the asset is loaded; if it is about to be released, this takes that back.
    bool TryKeepLoaded();

    Ref<Asset> _loadedAsset;
    bool _isReleased = false;
};

}  // namespace throng
