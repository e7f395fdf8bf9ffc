#pragma once

#include "framework/core/Lifecycle.h"
#include "framework/core/links/ResourceAssetLink.h"
#include "framework/startup/GameInitializeEntityBase.h"

namespace throng {

namespace GameLoading {

/// A step that instantiates a template of managers and makes them ready, one after the other.
class PrefabGameInitializeEntityBase : public GameInitializeEntityBase {
public:
    /// Where in the template the managers are.
    enum class InitializeEntitySearchType { None, Root, Child };

    void Describe(Fields& fields) override;

protected:
    Task<> LoadPrefab(Ref<SceneObject> prefab);

private:
    std::vector<Ref<IGameInitializeEntity>> FindManagers(const SceneObject& object, std::string_view prefabName) const;

    InitializeEntitySearchType _initializeEntitySearchType = InitializeEntitySearchType::Root;
};

/// Takes the managers from a template that is loaded together with the step.
class PrefabGameInitializeEntity : public PrefabGameInitializeEntityBase {
public:
    void Describe(Fields& fields) override;
    std::string LoadingInfo() const override;

private:
    Task<> Load() override;

    Ref<SceneObject> _prefab;
};

/// Takes the managers from a template that is loaded only when the step begins.
class AssetGameInitializeEntity : public PrefabGameInitializeEntityBase {
public:
    void Describe(Fields& fields) override;
    std::string LoadingInfo() const override { return _asset.Name(); }

private:
    Task<> Load() override;

    ResourceAssetLink _asset;
};

}  // namespace GameLoading

}  // namespace throng
