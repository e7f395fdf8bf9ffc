#pragma once

#include "engine/render/CullingGroup.h"
#include "framework/core/time/UpdateTypes.h"
#include "framework/effects/culling/CullingEntity.h"

namespace throng {

/// An entity of a culling group, and the sphere that stands for it.
struct CullingDataInfo {
    Ref<SceneObject> Transform;
    Ref<CullingEntity> Entity;
    bool IsDynamic = false;  ///< Whether its sphere follows the object.
    float Radius = 1;

    bool operator==(const CullingDataInfo&) const = default;
};

/// Tells its entities when they move into another band of distance from a target. Inert until it is initialised.
class CustomCullingGroupBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Initialize(Ref<Camera> targetCamera, Ref<SceneObject> target);
    void Dispose();
    void SetTarget(Ref<SceneObject> target);

    // An added entity is told its band from the next RefreshSpheres on; a removed one is told nothing more.
    virtual void AddData(const CullingDataInfo& info);
    virtual void Remove(const CullingDataInfo& info);
    virtual void RefreshSpheres();

protected:
    virtual void CustomUpdate();
    void OnDestroy() override { Dispose(); }
    bool IsInitialized() const { return _localCullingGroup.has_value(); }

private:
    struct Entry {
        CullingDataInfo Info;
        Vector3 AddedAt;  ///< Where the sphere stays, unless it is dynamic.
    };

    void OnBandChanged(const CullingChange& change);

    EngineUpdateType _updateType = EngineUpdateType::Default;
    std::vector<float> _distances;

    std::vector<Entry> _currentInfos;
    std::vector<CullingDataInfo> _watchedInfos;  ///< As of the last refresh, index for index with the spheres.
    std::optional<CullingGroup> _localCullingGroup;
    Ref<SceneObject> _target;
};

/// A group whose entities come and go; it refreshes itself.
class DynamicCustomCullingGroup : public CustomCullingGroupBase {
public:
    void AddData(const CullingDataInfo& info) override;
    void Remove(const CullingDataInfo& info) override;
    void RefreshSpheres() override;

protected:
    void CustomUpdate() override;

private:
    bool _isChanged = false;
};

/// A group of the entities at and below its object. Those on objects tagged "Static" are taken never to move.
class StaticCustomCullingGroup : public CustomCullingGroupBase {
public:
    static constexpr std::string_view StaticTag = "Static";

    /// Bakes first, if that has not been done.
    void Initialize(Ref<Camera> targetCamera, Ref<SceneObject> target) override;
    void Bake();

private:
    std::vector<CullingDataInfo> _infos;
};

}  // namespace throng
