#pragma once

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "framework/core/Lifecycle.h"

#include <stdexcept>

namespace throng {

/// What the three kinds of component singleton share. The instance may be of any class derived from T, and is kept
/// across scenes. Its OnCreate runs before its Initialize.
template <class T>
class SingletonMonoBehaviourBase : public Component, public IInitable, public GameLoading::IGameInitializeEntity {
public:
    /// The folder of the templates that are named after their singleton.
    static constexpr const char* ResourcesPath = "Prefabs/";

    /// True once the instance is known and its Initialize has returned.
    static bool HasInstance() { return EngineState<Slot>().IsInitialized; }

    void Initialize() override {}
    /// `T::Instance()->DummyCall()` says that only the creation is wanted.
    virtual void DummyCall() {}
    Task<> LoadingAwait() override { co_return; }
    bool IsCreated() const final { return HasInstance(); }

    /// Makes this very component the instance.
    void CreateInitializeEntity() final {
        const Ref<T> self = dynamic_cast<T*>(this);
        if (self && self != EngineState<Slot>().Object)
            FinishCreate(self);
    }

protected:
    using Factory = Ref<T> (*)();

    /// Asks the factory once, and keeps even a null answer.
    static Ref<T> InstanceFrom(Factory factory) {
        Slot& slot = EngineState<Slot>();
        if (!slot.IsResolved) [[unlikely]]
            Resolve(slot, factory);
        return slot.Object;
    }

    static Ref<T> CreateFromTemplate() {
        const Ref<T> original = Assets().TryLoad<T>(ResourcesPath + TypeName<T>());
        return original ? Instantiate(original) : nullptr;
    }

    static Ref<T> CreateOnNewObject() { return CreateObject(TypeName<T>())->template AddComponent<T>(); }

private:
    struct Slot {
        /// While unresolved, the object whose Initialize threw, if any: the next read sets it up again.
        Ref<T> Object;
        bool IsResolved = false;  ///< Object is the answer, even when null; Initialize may read it.
        bool IsInitialized = false;
        bool IsResolving = false;
    };

    static void Resolve(Slot& slot, Factory factory) {
        if (slot.IsResolving)
            throw std::logic_error(TypeName<T>() + " is asked for while its object is being made");
        // An object whose set-up failed may already be held by whoever read it from inside that set-up, so it is
        // tried again rather than replaced.
        Ref<T> made = slot.Object;
        if (!made) {
            slot.IsResolving = true;
            try {
                made = factory();
            } catch (...) {
                // The next use tries again, and the first error is not hidden behind a second one.
                slot.IsResolving = false;
                throw;
            }
        }
        FinishCreate(made);
    }

    /// The instance may be read from its own Initialize, but HasInstance waits for Initialize to return. When
    /// Initialize throws, the holder is as it was before: the instance that it had stays, and with none the next read
    /// sets this object up again. Nothing is destroyed, since reads from inside Initialize may have handed it out.
    static void FinishCreate(Ref<T> instance) {
        Slot& slot = EngineState<Slot>();
        const Slot before = slot;
        slot = {.Object = instance, .IsResolved = true};
        if (instance) {
            SingletonMonoBehaviourBase& created = *instance;
            KeepAcrossScenes(created.Object());
            try {
                created.Initialize();
            } catch (...) {
                // Another object adopted meanwhile is the instance now, and stays.
                if (slot.Object == instance)
                    slot = before.IsResolved ? before : Slot{.Object = instance};
                throw;
            }
        }
        slot.IsInitialized = true;
    }
};

/// A component singleton taken from the active object named after T, else from its template, else made bare.
template <class T>
class SingletonMonoBehaviour : public SingletonMonoBehaviourBase<T> {
public:
    static Ref<T> Instance() { return Base::InstanceFrom(&Create); }

private:
    using Base = SingletonMonoBehaviourBase<T>;

    static Ref<T> Create() {
        const Ref<SceneObject> object = FindObject(TypeName<T>());
        if (const Ref<T> found = object ? object->GetComponent<T>() : nullptr)
            return found;
        if (const Ref<T> copy = Base::CreateFromTemplate())
            return copy;
        return Base::CreateOnNewObject();
    }
};

/// A component singleton made from the template "Prefabs/T". Without that template the instance is null.
template <class T>
class SingletonMonoBehaviourResource : public SingletonMonoBehaviourBase<T> {
public:
    static Ref<T> Instance() { return Base::InstanceFrom(&Create); }

private:
    using Base = SingletonMonoBehaviourBase<T>;

    static Ref<T> Create() {
        const Ref<T> copy = Base::CreateFromTemplate();
        if (!copy)
            Log::Error("No file in \"Resources/Prefabs/\" for singleton named {}", TypeName<T>());
        return copy;
    }
};

/// A component singleton that needs no data, made on an object of its own.
template <class T>
class SingletonMonoBehaviourAutoCreate : public SingletonMonoBehaviourBase<T> {
public:
    static Ref<T> Instance() { return Base::InstanceFrom(&Base::CreateOnNewObject); }

private:
    using Base = SingletonMonoBehaviourBase<T>;
};

}  // namespace throng
