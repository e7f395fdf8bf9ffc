#pragma once

#include "engine/base/Action.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

#include <vector>

namespace throng {

class RectTransform;
class RewardUIElementBase;

/// Presents the rewards of an opened chest and pays them. By itself it waits for someone to call CollectReward.
class ChestPopupRewardsAnimator : public Component {
public:
    using RewardElements = std::vector<Ref<RewardUIElementBase>>;

    virtual void Play(RewardElements rewards, Action<> callback);
    /// Pays every reward once, and calls back when the last has been collected.
    virtual void CollectReward();
    void InvokeCallback() { CallOnce(_callback); }

private:
    void RewardCollected(Ref<RewardUIElementBase> element);

    RewardElements _rewards;
    Action<> _callback;
    int _leftCollectedRewardsCount = 0;
};

/// Spreads the rewards over one row, then over another, and pays them. It runs on scaled time.
class ChestPopupRewardsAnimatorDefault : public ChestPopupRewardsAnimator {
public:
    void Describe(Fields& fields) override;
    void Play(RewardElements rewards, Action<> callback) override;

private:
    /// The move of all rewards to even places across a rect.
    struct Spread {
        float DelayBefore = 0;
        Ref<RectTransform> Root;
        float MoveDuration = 0;
        Curve MoveCurve;
        float DelayBetween = 0;
    };

    static Routine SpreadOut(RewardElements rewards, Spread spread);
    Routine Animate(RewardElements rewards);

    Spread _start;
    Spread _final;
    float _collectDelay = 0;
    float _hideRewardsDelay = 0;
    RoutineHandle _animation;
};

}  // namespace throng
