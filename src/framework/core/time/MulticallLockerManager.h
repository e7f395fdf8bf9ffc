#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Routine.h"
#include "framework/core/singletons/Singleton.h"

#include <map>
#include <string>

namespace throng {

/// How often calls that share a key may go through. An empty key, or no lock time, never holds a call back.
struct MulticallInfo {
    std::string Key;
    float LockTime = 0;  ///< Real seconds.

    static MulticallInfo Default() { return {"", 0.05f}; }
    static MulticallInfo CoinsFinishFlyIteraction() { return {"coins_finish_fly_iteraction", 0.05f}; }

    void Describe(Fields& fields);
};

/// Thins out bursts of one sound or haptic.
class MulticallLockerManager : public Singleton<MulticallLockerManager> {
public:
    /// Whether the caller may play now. If so, the key is locked for a while.
    bool TryPlay(const MulticallInfo& info);

private:
    /// A key is locked while its routine runs.
    std::map<std::string, RoutineHandle> _currentRunLockers;
};

namespace MulticallLockerUtils {

inline bool TryPlay(const MulticallInfo& info) {
    return MulticallLockerManager::Instance().TryPlay(info);
}

}  // namespace MulticallLockerUtils

}  // namespace throng
