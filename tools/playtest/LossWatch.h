#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <string>
#include <vector>

namespace throng {

class CrowdRecruitCountElement;
class LevelMultiplicatorCrowdController;
class RunningCharacter;

/// Sees that every member whom the player's crowd loses on the way, to a trap, an enemy, a red gate or a fall, is soon
/// told by a red number rising over the crowd, since a player who sees the counter fall looks there for why. It looks
/// after each frame, and throws std::runtime_error once a loss has gone untold for longer than `BoundSeconds`.
class LossWatch {
public:
    /// A loss that runs on is told in parts, a second apart at most, and its number appears in the frame after.
    static constexpr float BoundSeconds = 1.1f;

    /// After each frame.
    void Look();

    /// Of the crowd that runs now, or that ran last: the members lost on the way, and what the red numbers told.
    int Lost() const { return _lost; }
    int Told() const { return _told; }
    /// The red numbers, as "-3", in the order in which they rose.
    const std::vector<std::string>& Numbers() const { return _numbers; }

private:
    struct Untold {
        int Frame = 0;
        int LostBy = 0;  ///< Members lost up to that frame.
        float Z = 0;
    };

    void FollowNumbers(LevelMultiplicatorCrowdController& crowd);
    [[noreturn]] void Fail(const Untold& loss) const;

    Ref<LevelMultiplicatorCrowdController> _crowd;
    std::vector<Ref<RunningCharacter>> _members;
    std::vector<const CrowdRecruitCountElement*> _rising;
    std::deque<Untold> _untold;
    std::vector<std::string> _numbers;
    bool _wasOnTheWay = false;
    int _frame = 0;
    int _lost = 0;
    int _told = 0;
};

}  // namespace throng
