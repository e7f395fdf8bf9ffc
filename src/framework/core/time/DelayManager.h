#pragma once

#include "framework/core/singletons/SingletonMonoBehaviour.h"
#include "framework/core/time/UpdateTypes.h"

#include <functional>
#include <vector>

namespace throng {

/// Hosts delayed calls, so that they go on whatever happens to the caller's object or scene. A call whose action has
/// lost its owner does nothing.
class DelayManager : public SingletonMonoBehaviourAutoCreate<DelayManager> {
public:
    RoutineHandle ExecuteInOneFrame(Action<> callback);
    /// After this frame has been drawn.
    RoutineHandle ExecuteInEndOnFrame(Action<> callback);
    RoutineHandle ExecuteInTime(float seconds, Action<> callback);
    RoutineHandle ExecuteInTimeUnscaled(float seconds, Action<> callback);
    /// Real seconds for Unscaled, scaled seconds for every other clock.
    RoutineHandle ExecuteInTime(TimeUpdateType clock, float seconds, Action<> callback);
    /// With no frames to wait, the callback runs inside this call.
    RoutineHandle ExecuteInNFrames(int frames, Action<> callback);
    RoutineHandle ExecuteRoutine(Routine routine);
    void StopExecuter(const RoutineHandle& handle) const { handle.Stop(); }

    void WaitAll(std::vector<RoutineHandle> routines, Action<> callback);
    void ExecuteRoutine(Wait wait, Action<> callback);
    void ExecuteCustomRoutine(std::function<bool()> isOver, Action<> callback);
    /// Runs in the next late phase to begin.
    void ExecuteBeforeLateUpdate(Action<> callback);

    // The same delays, not started, for callers that host them themselves.
    static Routine ExecuteInOneFrameCoroutine(Action<> callback);
    static Routine ExecuteInEndOnFrameCoroutine(Action<> callback);
    static Routine ExecuteInTimeCoroutine(float seconds, Action<> callback);
    static Routine ExecuteInTimeUnscaledCoroutine(float seconds, Action<> callback);
    static Routine ExecuteInNFramesCoroutine(int frames, Action<> callback);
    static Routine DelayedCoroutine(Wait wait, Action<> callback);
    static Routine CustomDelayedCoroutine(std::function<bool()> isOver, Action<> callback);
    static Routine FramesCoroutine(int frames, Action<> callback);
    static Routine CoroutinesDelay(std::vector<RoutineHandle> routines, Action<> callback);

private:
    void LateUpdate() override;

    std::vector<Action<>> _beforeLateUpdateCallbacks;
};

}  // namespace throng
