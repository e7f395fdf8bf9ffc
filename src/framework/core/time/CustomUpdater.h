#pragma once

#include "engine/scene/Routine.h"
#include "framework/core/singletons/Singleton.h"

#include <vector>

namespace throng {

/// Something that CustomUpdater ticks. The implementing class must be Tracked.
class ICustomUpdate {
public:
    virtual ~ICustomUpdate() = default;
    virtual void CustomUpdate(float deltaTime) = 0;
};

/// Ticks plain objects every frame, on scaled or on real time. Its lists change at the end of the frame, in the order
/// of the requests; an object that dies drops out by itself.
class CustomUpdater : public Singleton<CustomUpdater> {
public:
    void Initialize() override;

    void Register(Ref<ICustomUpdate> object);
    void Unregister(Ref<ICustomUpdate> object);
    void RegisterUnscaled(Ref<ICustomUpdate> object);
    void UnregisterUnscaled(Ref<ICustomUpdate> object);

private:
    using Objects = std::vector<Ref<ICustomUpdate>>;

    void AddAtEndOfFrame(Objects& objects, Ref<ICustomUpdate> object);
    void RemoveAtEndOfFrame(Objects& objects, Ref<ICustomUpdate> object);
    static void Tick(Objects& objects, float deltaTime);
    Routine TickUnscaled();

    Objects _customUpdateObjects;
    Objects _customUnscaledUpdateObjects;
};

}  // namespace throng
