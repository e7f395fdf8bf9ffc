#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Tracked.h"

#include <deque>

namespace throng {

class LevelBase;
class Trial;

/// Matches every payment of coins outside a run with something that earned it: a result, a video or a chest. Make one
/// at the first menu.
class Auditor : public Tracked {
public:
    explicit Auditor(Trial& trial);

    /// Throws for a payment or a win too many, and for a negative balance.
    void AfterFrame();

private:
    void FollowLevel();
    void Settle(float payment);

    Trial& _trial;
    Ref<LevelBase> _level;
    int _winsBeforeLevel = 0;
    bool _isResultPaid = false;
    std::deque<double> _unpaidChests;  ///< When each was opened, in game time; its coins fly first.

    // Of this frame.
    std::vector<float> _payments;
    bool _hasVideoEnded = false;
};

}  // namespace throng
