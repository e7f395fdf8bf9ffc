/*
 * Lets the first call for a key through and refuses the others while a delay with no action,
 * started by that call, is still running.
 */
#include "framework/core/time/MulticallLockerManager.h"

#include "framework/core/math/MathUtils.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

void MulticallInfo::Describe(Fields& fields) {
    fields("key", Key);
    fields("lockTime", LockTime);
}

bool MulticallLockerManager::TryPlay(const MulticallInfo& info) {
    if (info.Key.empty())
        return true;
    // An unseen key gets its entry here, and entries are kept for reuse.
    RoutineHandle& lock = _currentRunLockers[info.Key];
    if (lock.IsRunning())
        return false;
    if (MathUtils::CompareFloat(info.LockTime, 0) > 0)
        lock = DelayManager::Instance()->ExecuteInTimeUnscaled(info.LockTime, nullptr);
    return true;
}

}  // namespace throng
