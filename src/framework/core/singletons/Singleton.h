#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "framework/core/Lifecycle.h"

#include <memory>

namespace throng {

/// A plain manager, made on first use and kept until the engine ends. T needs a public default constructor.
template <class T>
class Singleton : public Tracked, public IInitable, public GameLoading::IGameInitializeEntity {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        Slot& slot = EngineState<Slot>();
        if (!slot.IsInitialized) [[unlikely]]
            Create(slot);
        return *slot.Object;
    }

    /// True once Initialize has returned.
    static bool HasInstance() { return EngineState<Slot>().IsInitialized; }

    void Initialize() override {}
    /// Runs right after Initialize: the place for work that calls back into this manager.
    virtual void PostInitialize() {}
    Task<> LoadingAwait() override { co_return; }

    /// A start-up step may always ask for a plain singleton, whether or not it exists.
    bool IsCreated() const final { return false; }
    void CreateInitializeEntity() final { Instance(); }
    /// `T::Instance().DummyCall()` says that only the creation is wanted.
    void DummyCall() const {}

protected:
    Singleton() = default;

private:
    struct Slot {
        std::unique_ptr<T> Object;
        bool IsInitializing = false;
        bool IsInitialized = false;
    };

    /// Initialize may read its own Instance and is handed the object as it is. When Initialize throws, the object is
    /// kept, since those reads may have handed it out, and the next use runs Initialize on it again.
    static void Create(Slot& slot) {
        if (slot.IsInitializing)
            return;
        if (!slot.Object)
            slot.Object = std::make_unique<T>();
        Singleton& created = *slot.Object;
        slot.IsInitializing = true;
        try {
            created.Initialize();
        } catch (...) {
            slot.IsInitializing = false;
            throw;
        }
        slot.IsInitializing = false;
        slot.IsInitialized = true;
        created.PostInitialize();
    }
};

}  // namespace throng
