/*
 * Waits for a set delay and then finishes as an ordinary step.
 */
#include "framework/startup/DummyGameInitializeEntity.h"

#include "engine/scene/Routine.h"

namespace throng::GameLoading {

void DummyGameInitializeEntity::Describe(Fields& fields) {
    GameInitializeEntityBase::Describe(fields);
    fields("dummyDelay", _dummyDelay);
}

Task<> DummyGameInitializeEntity::Load() {
    // The default of -1, like zero, skips the wait; 1500 waits 1.5 seconds.
    if (_dummyDelay > 0)
        co_await After(WaitRealSeconds{static_cast<float>(ToSeconds(TimeSpan(_dummyDelay)))});
    co_await GameInitializeEntityBase::Load();
}

}  // namespace throng::GameLoading
