/*
 * Turns the engine's callbacks into events and updater calls. Each phase raises its event and then
 * runs its own updater list; the default phase counts down the three slow ticks before either.
 */
#include "framework/core/time/MainGameMonoBehavour.h"

#include <algorithm>

namespace throng {

namespace {

// The counters start below zero, so the first call fires. Restarting from the full period drops
// any overshoot: with a period of 1 and frames of 0.4 s, ticks come every 1.2 s.
void CountDown(float& secondsLeft, float period, const Event<>& tick) {
    secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft > 0)
        return;
    secondsLeft = period;
    tick.Raise();
}

}  // namespace

void MainGameMonoBehavour::AddUpdater(EngineUpdateType updateType, Action<> callback) {
    UpdatersOf(updateType).push_back(std::make_shared<const Action<>>(std::move(callback)));
}

void MainGameMonoBehavour::RemoveUpdater(EngineUpdateType updateType, const Action<>& callback) {
    Updaters& updaters = UpdatersOf(updateType);
    // Compares the actions, not the shared pointers, so an equal action bound anew finds its
    // entry.
    const auto found = std::ranges::find_if(updaters, [&](const auto& updater) { return *updater == callback; });
    if (found != updaters.end())
        updaters.erase(found);
}

void MainGameMonoBehavour::Update() {
    CountDown(_oftenUpdateTime, OftenUpdateTime, OftenUpdateEvent);
    CountDown(_sometimeUpdateTime, SometimeUpdateTime, SometimeUpdateEvent);
    CountDown(_rarelyUpdateTime, RarelyUpdateTime, RarelyUpdateEvent);
    UpdateEvent.Raise();
    RunUpdaters(EngineUpdateType::Default);
}

void MainGameMonoBehavour::FixedUpdate() {
    FixedUpdateEvent.Raise();
    RunUpdaters(EngineUpdateType::Fixed);
}

void MainGameMonoBehavour::LateUpdate() {
    LateUpdateEvent.Raise();
    RunUpdaters(EngineUpdateType::Late);
}

void MainGameMonoBehavour::OnApplicationPause(bool isPaused) {
    ApplicationPauseEvent.Raise(isPaused);
}

void MainGameMonoBehavour::OnApplicationQuit() {
    ApplicationQuitEvent.Raise();
}

MainGameMonoBehavour::Updaters& MainGameMonoBehavour::UpdatersOf(EngineUpdateType updateType) {
    return _updates.at(static_cast<std::size_t>(updateType));
}

void MainGameMonoBehavour::RunUpdaters(EngineUpdateType updateType) {
    Updaters& updaters = UpdatersOf(updateType);
    // Empty actions go before the loop, because erasing inside it would shift the indexes.
    std::erase_if(updaters, [](const auto& updater) { return !*updater; });
    // An index and the live size survive an updater that grows the list, where iterators could be
    // invalidated.
    for (std::size_t i = 0; i < updaters.size(); ++i) {
        const std::shared_ptr<const Action<>> updater = updaters[i];
        (*updater)();
    }
}

}  // namespace throng
