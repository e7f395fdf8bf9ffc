/*
 * Runs one start-up step: TryLoad waits for the prerequisites, starts the clock and calls Load,
 * whose base version records the time and announces the finish.
 */
#include "framework/startup/GameInitializeEntityBase.h"

#include "engine/scene/Time.h"

namespace throng::GameLoading {

void GameInitializeEntityBase::Describe(Fields& fields) {
    fields("weight", _weight);
    fields("name", _reportName);
    fields("awaitEntities", _awaitEntities);
}

std::string GameInitializeEntityBase::ToString() const {
    return fmt::format("{}.\tWeight:{}. Time: {:.5f}", LoadingInfo(), _weight, _loadingTime);
}

Task<> GameInitializeEntityBase::TryLoad() {
    // Waiting in turn costs no more than the slowest prerequisite, as one that has already
    // finished does not hold up the loop.
    for (const Ref<GameInitializeEntityBase>& prerequisite : _awaitEntities)
        co_await prerequisite->_entityTask;
    StartLoading();
    Load();
}

Task<> GameInitializeEntityBase::Load() {
    FinishLoading();
    co_return;
}

void GameInitializeEntityBase::StartLoading() {
    // Started after the waiting, so two seconds of waiting and half a second of work count as 0.5.
    _startLoadingTime = Time::RealNow();
}

void GameInitializeEntityBase::FinishLoading() {
    // Set before the event, because a handler may print the time through ToString.
    _loadingTime = static_cast<float>(Time::RealNow() - _startLoadingTime);
    _entityTask.Set();
    OnLoaded.RaiseAndClear(*this);
}

void GameInitializeSettings::Describe(Fields& fields) {
    fields("initializeEntities", InitializeEntities);
}

}  // namespace throng::GameLoading
