#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <optional>
#include <vector>

namespace throng {

/// A group of containers that share their settings.
enum class OptimizedPoolTargetType { None, Default, InGameUi, Default2, InGameUi2 };

/// Where a group's instances live.
struct OptimizedPoolConfigData {
    OptimizedPoolTargetType Type = OptimizedPoolTargetType::None;
    Ref<SceneObject> DefaultTransform;  ///< The parent of new instances.
    Vector3 ReturnCoordinates;          ///< The local position of resting ones.

    void Describe(Fields& fields);
};

/// The settings of every group.
class OptimizedPoolConfig {
public:
    OptimizedPoolConfig() = default;
    explicit OptimizedPoolConfig(std::vector<OptimizedPoolConfigData> datas) : _datas(std::move(datas)) {}

    void Describe(Fields& fields);
    std::optional<OptimizedPoolConfigData> DataForType(OptimizedPoolTargetType type) const;

private:
    std::vector<OptimizedPoolConfigData> _datas;
};

/// A pooled component that has a cheaper way to rest than switching its object off.
class IOptimizedPoolEntity {
public:
    virtual ~IOptimizedPoolEntity() = default;
    virtual void SwitchPoolObjectActivity(bool isActive) = 0;
};

/// The resting instances of one component's template. They keep their parent, which makes reuse cheap.
class OptimizedPoolContainer {
public:
    OptimizedPoolContainer(Ref<Component> source, OptimizedPoolConfigData config);

    const OptimizedPoolConfigData& Config() const { return _config; }

    Ref<Component> GetObject(Vector3 position, Quaternion rotation);
    /// An instance that is resting already is ignored.
    void ReturnObject(Ref<Component> instance);
    /// Forgets the resting instances. Those in use are not touched.
    void Clear(bool withDestroy);

private:
    Ref<Component> CreateInstance(Vector3 position, Quaternion rotation) const;

    Ref<Component> _source;
    OptimizedPoolConfigData _config;
    std::deque<Ref<Component>> _resting;
};

}  // namespace throng
