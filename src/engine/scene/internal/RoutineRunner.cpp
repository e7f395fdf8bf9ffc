/*
 * Steps coroutines that can wait inside one another. Start runs a routine at once up to its first
 * wait; after that RunPass resumes those whose wait is over, either in the frame or at its end,
 * and then erases the ones that have ended. ResumeIf guards each step, and Resume works on the
 * innermost call.
 */
#include "engine/scene/internal/RoutineRunner.h"

namespace throng {

namespace {

/// Lets a wait of a whole number of frames end on that frame despite rounding.
constexpr double TimeTolerance = 1e-5;

struct IsOver {
    const RunningRoutine& Waiter;

    bool operator()(NextFrame) const { return true; }
    bool operator()(EndOfFrame) const { return false; }
    // With 0.499995 seconds gone, a wait of 0.5 is over, since adding the tolerance gives
    // 0.500005.
    bool operator()(WaitSeconds wait) const { return Time::Now() - Waiter.WaitStart + TimeTolerance >= wait.Seconds; }
    bool operator()(WaitRealSeconds wait) const {
        return Time::RealNow() - Waiter.RealWaitStart + TimeTolerance >= wait.Seconds;
    }
    bool operator()(const WaitUntil& wait) const { return wait.Condition(); }
    bool operator()(const RoutineHandle& other) const { return !other.IsRunning(); }
};

bool IsDueInFrame(const RunningRoutine& routine) {
    // Even a wait of zero seconds lasts until the frame count has passed WaitFrame.
    return routine.WaitFrame < Time::FrameCount() && std::visit(IsOver{routine}, routine.Waiting);
}

bool IsDueAtEndOfFrame(const RunningRoutine& routine) {
    return std::holds_alternative<EndOfFrame>(routine.Waiting);
}

}  // namespace

RoutineHandle RoutineRunner::Start(Ref<Component> host, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->Host = host;
    // Once the host's epoch differs from this copy, IsRunning is false, so one change of it ends
    // all routines the host had.
    running->HostEpoch = host ? host->_routineEpoch : 0;
    running->Calls.push_back(std::move(routine));
    _routines.push_back(running);
    ResumeIf(*running, [](const RunningRoutine&) { return true; });
    return RoutineHandle(running);
}

bool RoutineRunner::IsRunning(const RunningRoutine& routine) {
    if (routine.IsStopped || routine.Calls.empty())
        return false;
    // A host that is gone still has its Id set, which tells it from a host never given.
    return !routine.Host.Id().IsSet() || (routine.Host && routine.Host->_routineEpoch == routine.HostEpoch);
}

void RoutineRunner::RunPass(bool isEndOfFrame) {
    // The count is taken first: routines started during the pass have already run in Start and
    // wait for the next pass. An index survives the vector growing.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i)
        ResumeIf(*_routines[i], isEndOfFrame ? IsDueAtEndOfFrame : IsDueInFrame);
    std::erase_if(_routines, [](const auto& routine) { return !IsRunning(*routine); });
}

void RoutineRunner::ResumeIf(RunningRoutine& routine, bool (*isDue)(const RunningRoutine&)) {
    if (!IsRunning(routine))
        return;
    const auto step = [&] {
        if (isDue(routine))
            Resume(routine);
    };
    if (!(routine.Host ? RunGuarded(routine.Host->Object(), step) : RunGuarded("A wait", step)))
        routine.IsStopped = true;
}

void RoutineRunner::Resume(RunningRoutine& routine) {
    while (IsRunning(routine)) {
        const std::size_t depth = routine.Calls.size();
        const Routine::Frame frame = routine.Calls.back()._frame;
        frame.promise().Running = &routine;
        frame.resume();
        // Thrown out of Resume, so a failure in an inner call ends the whole routine instead of
        // reaching the call that waits for it.
        if (frame.promise().Failure)
            std::rethrow_exception(frame.promise().Failure);
        // A finished call is popped and its caller goes on in the same pass. A deeper stack means
        // a new inner call to run; an unchanged one means a wait was reached.
        if (frame.done())
            routine.Calls.pop_back();
        else if (routine.Calls.size() == depth)
            return;
    }
}

}  // namespace throng
