#pragma once

#include "framework/core/singletons/SingletonMonoBehaviour.h"
#include "framework/core/time/UpdateTypes.h"

#include <array>
#include <memory>
#include <vector>

namespace throng {

/// The update hub: passes the engine's ticks, pause and quit on to objects that are not components.
class MainGameMonoBehavour : public SingletonMonoBehaviourAutoCreate<MainGameMonoBehavour> {
public:
    // Periods in real seconds. Each tick also fires in the hub's first frame.
    static constexpr float OftenUpdateTime = 1;
    static constexpr float SometimeUpdateTime = 5;
    static constexpr float RarelyUpdateTime = 30;

    Event<> OftenUpdateEvent;
    Event<> SometimeUpdateEvent;
    Event<> RarelyUpdateEvent;
    Event<> UpdateEvent;
    Event<> FixedUpdateEvent;
    Event<> LateUpdateEvent;
    Event<bool> ApplicationPauseEvent;
    Event<> ApplicationQuitEvent;

    /// Updaters run after their phase's event. One that is added during a pass runs in that pass.
    void AddUpdater(EngineUpdateType updateType, Action<> callback);
    /// Removes the first equal entry. Removing one that the running pass has reached makes it skip the next.
    void RemoveUpdater(EngineUpdateType updateType, const Action<>& callback);

private:
    /// Shared, so that an updater can edit the list while it is being called.
    using Updaters = std::vector<std::shared_ptr<const Action<>>>;

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    Updaters& UpdatersOf(EngineUpdateType updateType);
    void RunUpdaters(EngineUpdateType updateType);

    float _oftenUpdateTime = -1;
    float _sometimeUpdateTime = -1;
    float _rarelyUpdateTime = -1;
    std::array<Updaters, 3> _updates;
};

}  // namespace throng
