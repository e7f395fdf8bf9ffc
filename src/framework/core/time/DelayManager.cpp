#include "framework/core/time/DelayManager.h"

namespace throng {

RoutineHandle DelayManager::ExecuteInOneFrame(Action<> callback) {
    return StartRoutine(ExecuteInOneFrameCoroutine(std::move(callback)));
}

RoutineHandle DelayManager::ExecuteInEndOnFrame(Action<> callback) {
    return StartRoutine(ExecuteInEndOnFrameCoroutine(std::move(callback)));
}

RoutineHandle DelayManager::ExecuteInTime(float seconds, Action<> callback) {
    return StartRoutine(ExecuteInTimeCoroutine(seconds, std::move(callback)));
}

RoutineHandle DelayManager::ExecuteInTimeUnscaled(float seconds, Action<> callback) {
    return StartRoutine(ExecuteInTimeUnscaledCoroutine(seconds, std::move(callback)));
}

RoutineHandle DelayManager::ExecuteInTime(TimeUpdateType clock, float seconds, Action<> callback) {
    return clock == TimeUpdateType::Unscaled ? ExecuteInTimeUnscaled(seconds, std::move(callback))
                                             : ExecuteInTime(seconds, std::move(callback));
}

RoutineHandle DelayManager::ExecuteInNFrames(int frames, Action<> callback) {
    return StartRoutine(ExecuteInNFramesCoroutine(frames, std::move(callback)));
}

RoutineHandle DelayManager::ExecuteRoutine(Routine routine) {
    return StartRoutine(std::move(routine));
}

void DelayManager::WaitAll(std::vector<RoutineHandle> routines, Action<> callback) {
    StartRoutine(CoroutinesDelay(std::move(routines), std::move(callback)));
}

void DelayManager::ExecuteRoutine(Wait wait, Action<> callback) {
    StartRoutine(DelayedCoroutine(std::move(wait), std::move(callback)));
}

void DelayManager::ExecuteCustomRoutine(std::function<bool()> isOver, Action<> callback) {
    StartRoutine(CustomDelayedCoroutine(std::move(isOver), std::move(callback)));
}

void DelayManager::ExecuteBeforeLateUpdate(Action<> callback) {
    _beforeLateUpdateCallbacks.push_back(std::move(callback));
}

Routine DelayManager::ExecuteInOneFrameCoroutine(Action<> callback) {
    return DelayedCoroutine(NextFrame{}, std::move(callback));
}

Routine DelayManager::ExecuteInEndOnFrameCoroutine(Action<> callback) {
    return DelayedCoroutine(EndOfFrame{}, std::move(callback));
}

Routine DelayManager::ExecuteInTimeCoroutine(float seconds, Action<> callback) {
    return DelayedCoroutine(WaitSeconds{seconds}, std::move(callback));
}

Routine DelayManager::ExecuteInTimeUnscaledCoroutine(float seconds, Action<> callback) {
    return DelayedCoroutine(WaitRealSeconds{seconds}, std::move(callback));
}

Routine DelayManager::ExecuteInNFramesCoroutine(int frames, Action<> callback) {
    return FramesCoroutine(frames, std::move(callback));
}

Routine DelayManager::DelayedCoroutine(Wait wait, Action<> callback) {
    co_await std::move(wait);
    callback();
}

Routine DelayManager::CustomDelayedCoroutine(std::function<bool()> isOver, Action<> callback) {
    return DelayedCoroutine(WaitUntil{std::move(isOver)}, std::move(callback));
}

Routine DelayManager::FramesCoroutine(int frames, Action<> callback) {
    for (int frame = 0; frame < frames; ++frame)
        co_await NextFrame{};
    callback();
}

Routine DelayManager::CoroutinesDelay(std::vector<RoutineHandle> routines, Action<> callback) {
    for (const RoutineHandle& routine : routines)
        co_await routine;
    callback();
}

void DelayManager::LateUpdate() {
    for (const Action<>& callback : std::exchange(_beforeLateUpdateCallbacks, {}))
        RunGuarded(Object(), callback);
}

}  // namespace throng
