#pragma once

#include "engine/data/Fields.h"
#include "engine/device/Haptics.h"
#include "framework/core/time/MulticallLockerManager.h"
#include "framework/core/time/Timer.h"

#include <optional>

namespace throng {

class AudioSystemUnit;

/// The haptic, sound and hint that greet a crowd's new members, thinned out when many join at once.
class RecruitFeedback {
public:
    /// The keys are the crowd's own.
    void Describe(Fields& fields);
    void Play();
    void Stop() { _recruitEventTimer.reset(); }

private:
    HapticType _recruitImpactFeedback = HapticType::None;
    Ref<AudioSystemUnit> _recruitSounds;
    MulticallInfo _recruitMulticallInfo;
    float _delayBetweenRecruitEvents = 0;  ///< Seconds between hints.

    std::optional<CustomUpdate::Timer> _recruitEventTimer;
};

}  // namespace throng
