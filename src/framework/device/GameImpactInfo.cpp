/*
 * Asks the shared lock once for both effects, so a refusal silences haptic and sound together, and
 * objects with the same key hold each other back.
 */
#include "framework/device/GameImpactInfo.h"

#include "framework/audio/AudioSystemUnit.h"
#include "framework/device/Feedback.h"

namespace throng {

void GameImpactInfo::Describe(Fields& fields) {
    fields("impactType", _impactType);
    fields("sfxUnit", _sfxUnit);
    fields("multicall", _multicall);
}

void GameImpactInfo::Impact() const {
    if (MulticallLockerManager::Instance().TryPlay(_multicall))
        PlayFeedback(_impactType, _sfxUnit);
}

}  // namespace throng
