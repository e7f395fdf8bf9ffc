#pragma once

#include "engine/base/Task.h"

namespace throng {

/// Something that its owner sets up, rather than the engine.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Initialize() = 0;
};

/// Something that its owner both sets up and tears down.
class IFullInititable : public IInitable {
public:
    virtual void Dispose() = 0;
};

/// Something that its owner switches off.
class IDeinitable {
public:
    virtual ~IDeinitable() = default;
    virtual void Disable() = 0;
};

/// Something that can be told to show its current data.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};

namespace GameLoading {

/// A manager that a start-up step can create and then wait for.
class IGameInitializeEntity {
public:
    virtual ~IGameInitializeEntity() = default;
    virtual bool IsCreated() const = 0;
    /// Completes when the manager is ready for use.
    virtual Task<> LoadingAwait() = 0;
    virtual void CreateInitializeEntity() = 0;
};

}  // namespace GameLoading

}  // namespace throng
