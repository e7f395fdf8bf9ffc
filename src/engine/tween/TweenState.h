#pragma once

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace throng {

/// What a Tween handle points at: a span of time that can be shown at any point. It expires when it ends.
class TweenState : public Tracked, public std::enable_shared_from_this<TweenState> {
public:
    explicit TweenState(TweenTarget owner) : Target(owner.Id), _owner(owner.Id) {}

    bool IsActive() const { return IsAlive() && !_isComplete && !IsOrphaned(); }
    bool IsNested() const { return _isNested; }
    /// Infinite for an endless loop.
    float TotalDuration() const;

    void Advance(float seconds) { Seek(_clock += seconds); }
    void Kill(bool shouldComplete);

    TweenParams Params;
    int LoopCount = 1;
    LoopType Looping = LoopType::Restart;
    Identity Target;
    Event<> OnUpdate;
    Event<> OnComplete;

protected:
    virtual float CycleDuration() const = 0;
    virtual void Begin() = 0;
    virtual void Show(float progress) = 0;
    /// Called between two cycles that play in the same direction.
    virtual void Rewind() {}
    virtual void End() { Expire(); }

private:
    friend class SequenceState;

    bool IsOrphaned() const;
    float Delay() const { return std::max(Params.Delay, 0.0f); }
    /// The time counts from the start of the delay.
    void Seek(double time);
    void ShowCycle(int cycle, float share);
    void Finish();

    Identity _owner;
    double _clock = 0;
    int _cycle = 0;
    bool _hasBegun = false;
    bool _isWaiting = true;  ///< It stands before its start, and leaves its value to others.
    bool _isComplete = false;
    bool _isBeingCompleted = false;
    bool _isNested = false;  ///< A nested tween outlives its completion, as its sequence may play it again.
};

/// A tween of one value.
class ValueTweenState final : public TweenState {
public:
    ValueTweenState(TweenTarget owner, float duration, std::function<void()> begin, std::function<void(float)> apply);

private:
    float CycleDuration() const override { return _duration; }
    void Begin() override;
    void Show(float progress) override;

    float _duration;
    std::function<void()> _begin;
    std::function<void(float)> _apply;
};

/// Tweens laid out on one time line.
class SequenceState final : public TweenState {
public:
    enum class Placement { AfterAll, WithPrevious };

    using TweenState::TweenState;

    void Add(TweenState& tween, Placement placement);

private:
    struct Item {
        std::shared_ptr<TweenState> State;
        Placement Place;
    };

    /// Calls `visit(tween, start)` for each item, and gives the length of the whole.
    template <class F>
    float LayOut(F visit) const;

    float CycleDuration() const override;
    void Begin() override {}
    void Show(float progress) override;
    void Rewind() override;
    void End() override;
    void SeekBackwards(float time);

    std::vector<Item> _items;
    float _shownTime = 0;
};

}  // namespace throng
