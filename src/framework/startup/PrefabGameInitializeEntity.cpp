/*
 * Instantiates a template and brings up the managers found in it, finishing the step once they are
 * ready. The two concrete steps differ in where the template comes from: one holds it directly,
 * the other loads it through an asset link first. Both then share LoadPrefab.
 */
#include "framework/startup/PrefabGameInitializeEntity.h"

#include "engine/scene/Objects.h"

namespace throng::GameLoading {

void PrefabGameInitializeEntityBase::Describe(Fields& fields) {
    GameInitializeEntityBase::Describe(fields);
    fields("initializeEntitySearchType", _initializeEntitySearchType);
}

Task<> PrefabGameInitializeEntityBase::LoadPrefab(Ref<SceneObject> prefab) {
    const std::string prefabName = prefab->Name();
    const Ref<SceneObject> object = Instantiate(prefab);
    // A manager on the root keeps the object itself, by becoming its singleton's instance.
    if (_initializeEntitySearchType != InitializeEntitySearchType::Root)
        KeepAcrossScenes(*object);

    // Managers are handled strictly in turn. The next one is not created until the current one's
    // LoadingAwait is over, so a later manager can rely on those before it.
    for (const Ref<IGameInitializeEntity>& manager : FindManagers(*object, prefabName)) {
        if (manager->IsCreated())
            Log::Error("{} entities already created.", prefabName);
        manager->CreateInitializeEntity();
        co_await manager->LoadingAwait();
    }
}

// Root takes at most one manager, from the object itself, while Child collects all that
// GetComponentsInChildren gives. None matches neither branch and gives an empty list with no
// error. Where an error is logged the list is empty too, so LoadPrefab simply has nothing to go
// through.
std::vector<Ref<IGameInitializeEntity>>
PrefabGameInitializeEntityBase::FindManagers(const SceneObject& object, std::string_view prefabName) const {
    std::vector<Ref<IGameInitializeEntity>> managers;
    if (_initializeEntitySearchType == InitializeEntitySearchType::Root) {
        if (const Ref<IGameInitializeEntity> manager = object.GetComponent<IGameInitializeEntity>())
            managers.push_back(manager);
        else
            Log::Error("Prefab {} should have component which nested from IGameInitializeEntity", prefabName);
    } else if (_initializeEntitySearchType == InitializeEntitySearchType::Child) {
        managers = object.GetComponentsInChildren<IGameInitializeEntity>();
        if (managers.empty())
            Log::Error("In prefab {} not found any IGameInitializeEntity", prefabName);
    }
    return managers;
}

void PrefabGameInitializeEntity::Describe(Fields& fields) {
    PrefabGameInitializeEntityBase::Describe(fields);
    fields("prefab", _prefab);
}

std::string PrefabGameInitializeEntity::LoadingInfo() const {
    // With no prefab the report shows an empty name.
    return _prefab ? _prefab->Name() : std::string();
}

Task<> PrefabGameInitializeEntity::Load() {
    co_await LoadPrefab(_prefab);
    // Comes last because it marks the step as finished, which releases the steps that wait for
    // this one.
    co_await GameInitializeEntityBase::Load();
}

void AssetGameInitializeEntity::Describe(Fields& fields) {
    PrefabGameInitializeEntityBase::Describe(fields);
    fields("asset", _asset);
}

Task<> AssetGameInitializeEntity::Load() {
    if (_asset.IsEmpty()) {
        Log::Error("Asset is empty in {}", Name());
        co_return;
    }
    // The load has to be awaited first, since the next line takes the loaded asset from the link.
    co_await _asset.LoadAsyncTask();
    co_await LoadPrefab(_asset.GetLoadedAssetAs<SceneObject>());
    co_await GameInitializeEntityBase::Load();
}

}  // namespace throng::GameLoading
