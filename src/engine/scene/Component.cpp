/*
 * Moves a component through creation, enabling, disabling and destruction. Each flag changes
 * before its callback runs, so a callback that leads back here finds the step already taken.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/internal/ComponentTicker.h"
#include "engine/scene/internal/RoutineRunner.h"

namespace throng {

void Component::Describe(Fields& fields) {
    fields("enabled", _isEnabled);
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return EngineState<RoutineRunner>().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    ++_routineEpoch;
}

void Component::WatchPose(bool shouldWatch) {
    // Only a change counts, so a component adds at most one to its object's count of watchers,
    // however often it asks.
    if (std::exchange(_watchesPose, shouldWatch) != shouldWatch)
        _object->_poseWatchers += shouldWatch ? 1 : -1;
}

void Component::CreateIfDue() {
    if (_isCreated || _isEnding || !_object->IsActive())
        return;
    _isCreated = true;
    RunGuarded(*_object, [this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool shouldRun = _isCreated && _isEnabled && !_isEnding && _object->IsActive();
    if (std::exchange(_isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        EngineState<ComponentTicker>().Add(*this);
    RunGuarded(*_object, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::FinishLife() {
    if (std::exchange(_isEnding, true))
        return;
    // With _isEnding set this can only switch off, so a running component gets OnDisable before
    // OnDestroy.
    RefreshRunning();
    if (_isCreated)
        RunGuarded(*_object, [this] { OnDestroy(); });
    WatchPose(false);
}

}  // namespace throng
