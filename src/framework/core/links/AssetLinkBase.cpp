/*
 * Keeps one loaded asset per link and puts off its release, so that a load soon afterwards can
 * take the release back.
 */
#include "framework/core/links/AssetLinkBase.h"

#include "engine/scene/AssetDatabase.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

Ref<Asset> AssetLinkBase::LoadedAsset() {
    Load();
    return _loadedAsset;
}

void AssetLinkBase::Load() {
    if (TryKeepLoaded())
        return;
    _loadedAsset = LoadAsset();
    InvokeLoad();
}

void AssetLinkBase::LoadAsync(Action<> callback) {
    if (TryKeepLoaded()) {
        callback();
        return;
    }
    LoadAssetAsync(Bind(this, [this, callback = std::move(callback)](Ref<Asset> asset) {
        // Stored before the event and the callback run, so that both can already use it.
        _loadedAsset = asset;
        InvokeLoad();
        callback();
    }));
}

Task<> AssetLinkBase::LoadAsyncTask() {
    const Signal loaded;
    LoadAsync(Unowned([loaded] { loaded.Set(); }));
    co_await loaded;
}

void AssetLinkBase::Unload() {
    if (!IsLoaded())
        return;
    _isReleased = true;
    Assets().Release(_loadedAsset);
    DelayManager::Instance()->ExecuteInOneFrame(Unowned([] { Assets().ReleaseUnused(); }));
}

bool AssetLinkBase::TryKeepLoaded() {
    // The flag is cleared whether or not the asset is still there; if it is, loading it again
    // makes up for the release.
    if (std::exchange(_isReleased, false) && IsLoaded())
        _loadedAsset = LoadAsset();
    return IsLoaded();
}

}  // namespace throng
