/*
 * Describes the record that asks for a pool to be filled, and passes the everyday calls on to the
 * PoolManager instance.
 */
#include "framework/core/pools/PoolUtils.h"

#include "engine/data/CountField.h"
#include "framework/core/pools/PoolManager.h"

namespace throng {

void PoolInitializeInfo::Describe(Fields& fields) {
    fields("shouldInitializeFromPool", ShouldInitializeFromPool);
    DescribeCount(fields, "poolInitializeCount", PoolInitializeCount);
    fields("initializeWhenEmpty", InitializeWhenEmpty);
    fields("poolObject", PoolObject);
}

Ref<SceneObject> PoolUtils::GetFromPool(Ref<SceneObject> original) {
    // The defaults apply, so the instance comes with a default pose and no parent.
    return PoolManager::Instance()->GetFromPool(original);
}

void PoolUtils::ReturnToPool(Ref<SceneObject> object) {
    PoolManager::Instance()->ReturnToPool(object);
}

void PoolUtils::Initialize(const PoolInitializeInfo& info, bool isForce) {
    // Forcing overrides only the record's own switch. InitializeWhenEmpty still holds, so a forced
    // call adds nothing while an instance is resting and that flag is set.
    if (isForce || info.ShouldInitializeFromPool)
        PoolManager::Instance()->InitializePoolForObject(info.PoolObject, info.PoolInitializeCount,
                                                         info.InitializeWhenEmpty);
}

}  // namespace throng
