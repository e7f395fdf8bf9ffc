#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Tracked.h"

#include <deque>

namespace throng {

class LevelBase;
class Trial;

/// Matches every payment of coins outside a run with something that earned it: a result, a video or a chest; and every
/// key with its pickup in a run or its chest. Make one at the first menu.
class Auditor : public Tracked {
public:
    explicit Auditor(Trial& trial);

    /// Throws for a payment or a win too many, and for a negative balance.
    void AfterFrame();

private:
    void FollowLevel();
    void Settle(float payment);
    void SettleKey(float payment, bool isPickedUp);

    Trial& _trial;
    Ref<LevelBase> _level;
    int _winsBeforeLevel = 0;
    bool _isResultPaid = false;
    bool _isKeyPaid = false;           ///< A level holds one key, which is hidden once taken.
    std::deque<double> _unpaidChests;  ///< When each was opened, in game time; its coins fly first.
    std::deque<double> _unpaidKeyChests;

    // Of this frame.
    std::vector<float> _payments;
    std::vector<std::pair<float, bool>> _keyPayments;  ///< With whether it came in a run.
    bool _hasVideoEnded = false;
};

}  // namespace throng
