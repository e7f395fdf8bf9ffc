/*
 * Routes requests and returns to one container per object name, and keeps track of the manager in
 * use. Both directions pass through GetContainer, which creates a missing container with the
 * settings of its group. The OptimizedPoolUtils functions act on the manager that SetCurrentPool
 * last put into the engine state.
 */
#include "framework/core/pools/OptimizedPoolManager.h"

#include "engine/scene/Engine.h"
#include "framework/core/pools/PoolErrors.h"

#include <stdexcept>

namespace throng {

namespace {

struct InstalledPool {
    std::shared_ptr<OptimizedPoolManager> Manager;
};

}  // namespace

void OptimizedPoolManager::ReturnObject(Ref<Component> instance) {
    if (instance)
        GetContainer(instance, OptimizedPoolTargetType::None).ReturnObject(instance);
}

OptimizedPoolContainer& OptimizedPoolManager::GetContainer(Ref<Component> original,
                                                           OptimizedPoolTargetType targetType) {
    // An existing container wins and `targetType` is ignored, so the first call for a name fixes
    // its group.
    if (const auto found = _objectsPools.find(original->Name()); found != _objectsPools.end())
        return found->second;
    // ReturnObject passes None. The miss is logged, yet a container is still made, with the
    // returned instance as its source.
    if (targetType == OptimizedPoolTargetType::None)
        LogReturnWithoutPool(original->Name());
    const OptimizedPoolConfigData data = _config.DataForType(targetType).value_or(OptimizedPoolConfigData{targetType});
    // A map never moves its elements, so the reference stays valid while other containers are
    // added.
    return _objectsPools.try_emplace(original->Name(), original, data).first->second;
}

void OptimizedPoolManager::ClearAll(bool withDestroy) {
    for (auto& [name, container] : _objectsPools)
        container.Clear(withDestroy);
}

void OptimizedPoolManager::ClearContainer(OptimizedPoolTargetType targetType, bool withDestroy) {
    for (auto& [name, container] : _objectsPools) {
        // Containers that were first made by a return have the type None and are cleared only
        // under that type or by ClearAll.
        if (container.Config().Type == targetType)
            container.Clear(withDestroy);
    }
}

const std::shared_ptr<OptimizedPoolManager>& OptimizedPoolUtils::CurrentPool() {
    return EngineState<InstalledPool>().Manager;
}

void OptimizedPoolUtils::SetCurrentPool(std::shared_ptr<OptimizedPoolManager> pool) {
    EngineState<InstalledPool>().Manager = std::move(pool);
}

OptimizedPoolManager& OptimizedPoolUtils::RequireCurrentPool() {
    if (!CurrentPool())
        throw std::logic_error("no optimized pool has been installed");
    return *CurrentPool();
}

void OptimizedPoolUtils::ReturnToOptimizedPool(Ref<Component> instance) {
    if (CurrentPool())
        CurrentPool()->ReturnObject(instance);
}

}  // namespace throng
