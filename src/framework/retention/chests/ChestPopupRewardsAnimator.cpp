/*
 * Moves the rewards of an opened chest into a row, then into a second row, collects them and
 * reports back once. The base class stores the rewards and the callback and counts collections
 * down to zero; the default variant supplies the timed movement and calls CollectReward in the
 * middle of its routine.
 */
#include "framework/retention/chests/ChestPopupRewardsAnimator.h"

#include "engine/canvas/RectTransform.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/economy/rewards/RewardUIElementBase.h"

namespace throng {

void ChestPopupRewardsAnimator::Play(RewardElements rewards, Action<> callback) {
    _rewards = std::move(rewards);
    _callback = std::move(callback);
    _leftCollectedRewardsCount = 0;
}

void ChestPopupRewardsAnimator::CollectReward() {
    // Taking the list out of the member means a second call finds no rewards to collect again.
    RewardElements rewards = std::exchange(_rewards, {});
    // An element that is gone could never report its collection, and the count would not reach
    // zero.
    std::erase_if(rewards, [](const Ref<RewardUIElementBase>& element) { return !element; });
    // The full number is counted before the first Collect, so an element that reports at once
    // cannot bring the count to zero while others are waiting.
    _leftCollectedRewardsCount += static_cast<int>(rewards.size());
    if (_leftCollectedRewardsCount == 0)
        InvokeCallback();
    for (const Ref<RewardUIElementBase>& element : rewards) {
        element->OnCollected += Bind(this, &ChestPopupRewardsAnimator::RewardCollected);
        element->Collect(true);
    }
}

void ChestPopupRewardsAnimator::RewardCollected(Ref<RewardUIElementBase> element) {
    element->OnCollected.RemoveOwner(*this);
    if (--_leftCollectedRewardsCount == 0)
        InvokeCallback();
}

void ChestPopupRewardsAnimatorDefault::Describe(Fields& fields) {
    ChestPopupRewardsAnimator::Describe(fields);
    fields("delayBeforeStartMove", _start.DelayBefore);
    fields("rewardsStartRoot", _start.Root);
    fields("rewardsStartMoveDuration", _start.MoveDuration);
    fields("rewardsStartMoveCurve", _start.MoveCurve);
    fields("rewardsStartMoveDelay", _start.DelayBetween);
    fields("delayBeforeFinalMove", _final.DelayBefore);
    fields("rewardsFinalRoot", _final.Root);
    fields("rewardsFinalMoveDuration", _final.MoveDuration);
    fields("rewardsFinalMoveCurve", _final.MoveCurve);
    fields("rewardFinalMoveDelay", _final.DelayBetween);
    fields("collectDelay", _collectDelay);
    fields("hideRewardsDelay", _hideRewardsDelay);
}

void ChestPopupRewardsAnimatorDefault::Play(RewardElements rewards, Action<> callback) {
    // Stopped first, or the earlier routine could go on to collect the rewards stored by the new
    // call.
    _animation.Stop();
    ChestPopupRewardsAnimator::Play(rewards, std::move(callback));
    // An empty list reports back at once, which also keeps SpreadOut from dividing by zero.
    if (rewards.empty())
        InvokeCallback();
    else
        _animation = StartRoutine(Animate(std::move(rewards)));
}

// Both parameters are taken by value, so the coroutine holds its own copies across the waits.
Routine ChestPopupRewardsAnimatorDefault::SpreadOut(RewardElements rewards, Spread spread) {
    co_await WaitSeconds{spread.DelayBefore};
    const float width = spread.Root->Size().x;
    const float step = width / static_cast<float>(rewards.size());
    // Centres the row on the root. A width of 600 and three rewards give a step of 200 and a first
    // offset of (200 - 600) / 2 = -200, so the places are -200, 0 and 200 from the root. A single
    // reward lands at 0.
    Vector3 place = spread.Root->Object().LocalPosition() + Vector3((step - width) / 2, 0, 0);
    for (const Ref<RewardUIElementBase>& element : rewards) {
        if (element)
            Tweens::LocalMove(element->Object(), place, spread.MoveDuration).SetEase(spread.MoveCurve);
        // Moves on for a missing element too, which leaves its place empty instead of shifting the
        // rest.
        place.x += step;
        co_await WaitSeconds{spread.DelayBetween};
    }
}

Routine ChestPopupRewardsAnimatorDefault::Animate(RewardElements rewards) {
    co_await SpreadOut(rewards, _start);
    co_await SpreadOut(rewards, _final);
    co_await WaitSeconds{_collectDelay};
    CollectReward();
    // Counted from the start of collecting, not from its end. The callback may have destroyed the
    // elements by then, so each one is checked again.
    co_await WaitSeconds{_hideRewardsDelay};
    for (const Ref<RewardUIElementBase>& element : rewards) {
        if (element)
            element->Hide();
    }
}

}  // namespace throng
