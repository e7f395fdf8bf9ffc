#include "framework/core/time/CustomUpdater.h"

#include "framework/core/time/DelayManager.h"
#include "framework/core/time/MainGameMonoBehavour.h"

#include <algorithm>

namespace throng {

void CustomUpdater::Initialize() {
    DelayManager::Instance()->ExecuteRoutine(TickUnscaled());
    MainGameMonoBehavour::Instance()->UpdateEvent += Bind(this, [this] { Tick(_customUpdateObjects, Time::Delta()); });
}

void CustomUpdater::Register(Ref<ICustomUpdate> object) {
    AddAtEndOfFrame(_customUpdateObjects, object);
}

void CustomUpdater::Unregister(Ref<ICustomUpdate> object) {
    RemoveAtEndOfFrame(_customUpdateObjects, object);
}

void CustomUpdater::RegisterUnscaled(Ref<ICustomUpdate> object) {
    AddAtEndOfFrame(_customUnscaledUpdateObjects, object);
}

void CustomUpdater::UnregisterUnscaled(Ref<ICustomUpdate> object) {
    RemoveAtEndOfFrame(_customUnscaledUpdateObjects, object);
}

void CustomUpdater::AddAtEndOfFrame(Objects& objects, Ref<ICustomUpdate> object) {
    DelayManager::Instance()->ExecuteInEndOnFrame(Bind(this, [&objects, object] { objects.push_back(object); }));
}

void CustomUpdater::RemoveAtEndOfFrame(Objects& objects, Ref<ICustomUpdate> object) {
    DelayManager::Instance()->ExecuteInEndOnFrame(Bind(this, [&objects, object] {
        if (const auto found = std::ranges::find(objects, object); found != objects.end())
            objects.erase(found);
    }));
}

void CustomUpdater::Tick(Objects& objects, float deltaTime) {
    std::erase(objects, nullptr);
    for (const Ref<ICustomUpdate>& object : objects) {
        if (object)
            RunGuarded("CustomUpdater", [&] { object->CustomUpdate(deltaTime); });
    }
}

Routine CustomUpdater::TickUnscaled() {
    while (true) {
        co_await NextFrame{};
        Tick(_customUnscaledUpdateObjects, Time::UnscaledDelta());
    }
}

}  // namespace throng
