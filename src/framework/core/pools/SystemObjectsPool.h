#pragma once

#include "framework/core/singletons/Singleton.h"

#include <memory>
#include <vector>

namespace throng {

/// A plain object that can be reused.
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    /// For whoever takes the object to call; the pool does not.
    virtual void PoolGet() = 0;
    virtual void PoolReturn() = 0;
};

/// Reuses plain objects, the most recently returned first.
template <std::derived_from<IPoolableObject> T>
class SystemObjectsPool : public Singleton<SystemObjectsPool<T>> {
public:
    std::unique_ptr<T> GetObject() {
        if (_objectPool.empty()) {
            ++_created;
            return std::make_unique<T>();
        }
        std::unique_ptr<T> object = std::move(_objectPool.back());
        _objectPool.pop_back();
        return object;
    }

    void ReturnObject(std::unique_ptr<T> object) {
        if (!object)
            return;
        object->PoolReturn();
        _objectPool.push_back(std::move(object));
    }

    int CreatedCount() const { return _created; }

private:
    std::vector<std::unique_ptr<T>> _objectPool;
    int _created = 0;
};

}  // namespace throng
