#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Fields.h"
#include "engine/device/Haptics.h"

namespace throng {

class AudioSystemUnit;
class CrowdCounter;

/// Shows what traps, enemies and falls take from a crowd as a gate's loss is shown: the members lost in one go, that
/// is with no more than a short pause between two of them, rise as one "-N" over the crowd, with a sound and a haptic.
/// A go that runs on, as a crowd pours into a wall, is shown in parts, and the last member's loss at once, so no loss
/// goes unshown while the player watches the counter fall. A gate shows its own number, so its removals are not
/// counted here.
class LossFeedback {
public:
    /// The keys are the crowd's own.
    void Describe(Fields& fields);
    /// One member lost.
    void Count() {
        ++_pending;
        _quietTime = 0;
    }
    /// Shows the losses gathered once the pause has passed, or once the go has lasted its longest.
    void Update(CrowdCounter& counter, float deltaTime);
    /// Shows the losses gathered at once, as when nobody is left to lose.
    void Show(CrowdCounter& counter);
    /// Forgets the losses not shown yet.
    void Stop() {
        _pending = 0;
        _goTime = 0;
    }

private:
    float _lossGatherTime = 0.25f;  ///< Seconds without a loss that end one go.
    float _lossLongestGather = 1;   ///< Seconds after a go's first loss at which what it has taken so far is shown.
    HapticType _lossImpactFeedback = HapticType::None;
    Ref<AudioSystemUnit> _lossSounds;

    int _pending = 0;
    float _quietTime = 0;
    float _goTime = 0;
};

}  // namespace throng
