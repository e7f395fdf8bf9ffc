#pragma once

#include "engine/base/Action.h"
#include "engine/base/Curve.h"
#include "engine/tween/Ease.h"

namespace throng {

class TweenState;

/// Whom a tween belongs to: any Tracked object, or nobody (nullptr).
struct TweenTarget {
    TweenTarget(std::nullptr_t = nullptr) {}
    TweenTarget(const Tracked& target) : Id(target.Id()) {}
    TweenTarget(const Tracked* target) : Id(target ? target->Id() : Identity()) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : Id(target.Id()) {}

    Identity Id;
};

enum class LoopType { Restart, Yoyo };

/// Settings to apply to a tween in one go.
struct TweenParams {
    float Delay = 0;
    bool IsUnscaled = false;
    throng::Ease Ease = throng::Ease::Unset;
    throng::Curve Curve;  ///< Used when the ease is Custom.
};

/// A handle to a running tween or sequence; make one with the functions of engine/tween/Tweens.h. A tween plays whether
/// or not its handle is kept, and every call on an empty handle or an ended tween does nothing.
///
///     _grow = Tweens::Scale(Object(), 1.5f, 0.3f).SetEase(Ease::OutBack).OnComplete(Bind(this, &Gate::Vanish));
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    Tween(std::nullptr_t) {}
    explicit Tween(Ref<TweenState> state) : _state(state) {}

    /// The default is OutQuad, and Linear for a sequence.
    Tween SetEase(Ease ease) const;
    /// The curve is stretched over the tween's duration and may overshoot. One with no keys is linear.
    Tween SetEase(Curve curve) const;
    /// The curve if the ease is Custom, else the ease.
    Tween SetEase(Ease ease, const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// Runs on real time. Inside a sequence, the outermost sequence's clock rules.
    Tween SetUnscaled(bool isUnscaled = true) const;
    /// How often it plays in all, or Forever. Inside a sequence, Forever counts as once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetParams(const TweenParams& params) const;
    /// What Tweens::Kill finds it by, in place of its owner. The tween stops when either is destroyed.
    Tween SetTarget(TweenTarget target) const;

    /// Adds a callback for after each change of the value.
    Tween OnUpdate(Action<> callback) const;
    /// Adds a callback for the end. The tween is no longer active by then.
    Tween OnComplete(Action<> callback) const;

    /// Whether it has yet to complete or be killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Seconds in all, with delay and loops; 0 once it has ended.
    float Duration() const;

    /// Stops it, with all that it holds. Completing first jumps to the end and calls back, inside this call.
    void Kill(bool shouldComplete = false) const;
    void Complete() const { Kill(true); }

    bool operator==(const Tween&) const = default;

private:
    friend class TweenSequence;

    Ref<TweenState> _state;
};

/// A tween that plays other tweens on its own clock. Fill it in the frame in which it and its items were made.
/// An item's own delay counts from the place that the item is given.
class TweenSequence : public Tween {
public:
    using Tween::Tween;
    /// Lets the result of a chain of settings be kept as a sequence. Empty if the tween is not one.
    TweenSequence(const Tween& tween);

    /// Starts after all earlier items have ended.
    TweenSequence Append(const Tween& item) const;
    /// Starts together with the previous item.
    TweenSequence Join(const Tween& item) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Action<> callback) const;
};

}  // namespace throng
