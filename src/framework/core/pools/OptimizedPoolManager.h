#pragma once

#include "framework/core/pools/OptimizedPoolContainer.h"

#include <map>
#include <memory>
#include <string>

namespace throng {

/// Keeps a container for each component template, found by its object's name.
class OptimizedPoolManager {
public:
    explicit OptimizedPoolManager(OptimizedPoolConfig config) : _config(std::move(config)) {}

    template <std::derived_from<Component> T>
    Ref<T> GetFromPool(const Ref<T>& original, Vector3 position, Quaternion rotation,
                       OptimizedPoolTargetType targetType) {
        return GetContainer(original, targetType).GetObject(position, rotation).template As<T>();
    }

    void ReturnObject(Ref<Component> instance);
    /// A group that has no settings lives at the top of the scene and rests at the origin.
    OptimizedPoolContainer& GetContainer(Ref<Component> original, OptimizedPoolTargetType targetType);

    void ClearAll(bool withDestroy);
    void ClearContainer(OptimizedPoolTargetType targetType, bool withDestroy);

private:
    OptimizedPoolConfig _config;
    std::map<std::string, OptimizedPoolContainer> _objectsPools;
};

/// The component pools that are in use. There are none until somebody installs a manager.
namespace OptimizedPoolUtils {

const std::shared_ptr<OptimizedPoolManager>& CurrentPool();
void SetCurrentPool(std::shared_ptr<OptimizedPoolManager> pool);
/// Throws when there is none.
OptimizedPoolManager& RequireCurrentPool();

template <std::derived_from<Component> T>
Ref<T> GetFromOptimizedPool(const Ref<T>& original, Vector3 position, Quaternion rotation,
                            OptimizedPoolTargetType targetType) {
    return RequireCurrentPool().GetFromPool(original, position, rotation, targetType);
}

template <std::derived_from<Component> T>
Ref<T> GetFromOptimizedPool(const Ref<T>& original, OptimizedPoolTargetType targetType) {
    return GetFromOptimizedPool(original, Vector3(), Quaternion(), targetType);
}

/// Does nothing when there is no current pool.
void ReturnToOptimizedPool(Ref<Component> instance);

}  // namespace OptimizedPoolUtils

}  // namespace throng
