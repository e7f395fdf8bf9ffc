/*
 * Links coroutines to their runner. Awaiting a wait or an inner routine only records it in the
 * running routine's state and suspends.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Engine.h"
#include "engine/scene/internal/RoutineRunner.h"

namespace throng {

namespace {

Routine SetAfter(Wait wait, Signal signal) {
    co_await std::move(wait);
    signal.Set();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && RoutineRunner::IsRunning(*routine);
}

void RoutineHandle::Stop() const {
    // Only a flag is set, so a routine can stop itself without its frame being destroyed while it
    // executes.
    if (const auto routine = _routine.lock())
        routine->IsStopped = true;
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    Running->Waiting = std::move(wait);
    Running->WaitFrame = Time::FrameCount();
    Running->WaitStart = Time::Now();
    Running->RealWaitStart = Time::RealNow();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) const {
    Running->Calls.push_back(std::move(inner));
    return {};
}

Signal After(Wait wait) {
    Signal signal;
    // The runner gets a null host, since no component stands behind this wait.
    EngineState<RoutineRunner>().Start(nullptr, SetAfter(std::move(wait), signal));
    return signal;
}

}  // namespace throng
