#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace throng {

class Collider;
struct Collision;

/// A piece of a scene object's behaviour. The engine calls the callbacks below; one that throws is logged with the
/// object's path, and the frame goes on. When the engine itself ends, only destructors run.
class Component : public Tracked, public Describable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    void Describe(Fields& fields) override;

    /// The object that carries this component.
    SceneObject& Object() const { return *_object; }
    const std::string& Name() const { return _object->Name(); }
    const TypeInfo& GetTypeInfo() const { return *_type; }
    /// A family of which one object holds one at most, such as the screens: a template that derives one puts it in
    /// its base's place with `replaces`.
    virtual const std::type_info* SoleKind() const { return nullptr; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// True from the start of OnCreate.
    bool IsCreated() const { return _isCreated; }
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from the start of OnEnable to the start of OnDisable.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Runs the routine up to its first wait. It ends early if this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Sent by the physics after a step, to disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// Once, when the object is first active: inside Instantiate or AddComponent, or at the first activation.
    /// Everything that is activated together is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first tick.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // These reach the components of inactive objects too, but not those of templates.
    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// Comes before OnParentChanged when it is this object that was moved, and its world pose was kept.
    virtual void OnWorldPoseKept() {}
    /// A direct child came, went, changed its place in the order or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    /// Asks for OnPoseChanged.
    void WatchPose(bool shouldWatch);
    /// The object's world pose, as last read, is out of date; there is no further call until it has been read again.
    /// Only take note here: the hierarchy is in the middle of an update.
    virtual void OnPoseChanged() {}

private:
    friend class SceneObject;
    friend class ComponentTicker;
    friend class RoutineRunner;
    friend class Engine;

    enum Tick : std::uint8_t { FrameTick = 1, LateTick = 2, PhysicsTick = 4 };

    // A component that does not override a tick drops out of its list at the first call, so ticks cost only those who
    // use them. They are private so that an override cannot call them.
    virtual void Update() { _ticks &= ~FrameTick; }
    virtual void LateUpdate() { _ticks &= ~LateTick; }
    virtual void FixedUpdate() { _ticks &= ~PhysicsTick; }

    void CreateIfDue();
    void RefreshRunning();
    void FinishLife();

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    std::uint32_t _routineEpoch = 0;  ///< Routines that were started under another value have been stopped.
    std::uint8_t _ticks = FrameTick | LateTick | PhysicsTick;
    std::uint8_t _listedTicks = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isRunning = false;
    bool _isEnding = false;
    bool _watchesPose = false;
};

}  // namespace throng
