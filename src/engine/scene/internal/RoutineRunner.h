#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace throng {

struct RunningRoutine {
    Ref<Component> Host;  ///< Never set for the engine's own waits.
    std::uint32_t HostEpoch = 0;
    std::vector<Routine> Calls;  ///< The routine, then those that it is waiting inside.
    Wait Waiting;
    std::int64_t WaitFrame = 0;
    double WaitStart = 0;
    double RealWaitStart = 0;
    bool IsStopped = false;
};

/// Resumes routines whose wait is over. A stopped routine is only marked, and freed after the pass, since it may be
/// the one that is running.
class RoutineRunner {
public:
    RoutineHandle Start(Ref<Component> host, Routine routine);
    void RunFrame() { RunPass(/*isEndOfFrame=*/false); }
    void RunEndOfFrame() { RunPass(/*isEndOfFrame=*/true); }
    void Clear() { _routines.clear(); }

    static bool IsRunning(const RunningRoutine& routine);

private:
    void RunPass(bool isEndOfFrame);
    static void ResumeIf(RunningRoutine& routine, bool (*isDue)(const RunningRoutine&));
    static void Resume(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace throng
