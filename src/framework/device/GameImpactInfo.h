#pragma once

#include "engine/device/Haptics.h"
#include "framework/core/time/MulticallLockerManager.h"

namespace throng {

class AudioSystemUnit;

/// A haptic and a sound that fire together, but not again while their throttle key is locked.
class GameImpactInfo {
public:
    void Describe(Fields& fields);

    void Impact() const;

private:
    HapticType _impactType = HapticType::None;
    Ref<AudioSystemUnit> _sfxUnit;
    MulticallInfo _multicall = MulticallInfo::Default();
};

}  // namespace throng
