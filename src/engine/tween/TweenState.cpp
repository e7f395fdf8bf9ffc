/*
 * Works out what a tween shows at a given time. Advance and Kill both lead to Seek, which finds
 * the cycle and the share of it, and ShowCycle eases that share and hands it to Show. A
 * ValueTweenState passes it to its function, while a SequenceState seeks its items, which go
 * through the same steps. Since callbacks can end a tween midway, its state is tested again after
 * them.
 */
#include "engine/tween/TweenState.h"

#include "engine/base/Log.h"
#include "engine/scene/Guard.h"

#include <cmath>
#include <limits>
#include <ranges>

namespace throng {

namespace {

constexpr float Endless = std::numeric_limits<float>::infinity();
/// Keeps rounding in a sum of frames from costing a tween one frame more.
constexpr double TimeTolerance = 1e-5;

}  // namespace

float TweenState::TotalDuration() const {
    if (LoopCount == Tween::Forever && !_isNested)
        return Endless;
    // With a delay of 0.5, cycles of 2 and 3 loops this is 6.5. A nested Forever, being -1, is
    // raised to one cycle.
    return Delay() + CycleDuration() * static_cast<float>(std::max(LoopCount, 1));
}

void TweenState::Kill(bool shouldComplete) {
    if (shouldComplete && IsActive()) {
        // Callbacks of the last step may kill it again, which must not complete it twice.
        if (std::exchange(_isBeingCompleted, true))
            return;
        // This also ends an endless loop: Endless >= Endless holds, and Seek then shows the end of
        // a forward cycle.
        RunGuarded("a tween", [this] { Seek(Endless); });
    }
    // Needed after completing too, as Finish leaves a nested tween alive.
    End();
}

bool TweenState::IsOrphaned() const {
    return (_owner.IsSet() && !_owner.IsAlive()) || (Target.IsSet() && !Target.IsAlive());
}

void TweenState::Seek(double time) {
    if (IsOrphaned())
        End();
    if (!IsAlive())
        return;

    const double elapsed = time - Delay() + TimeTolerance;
    const bool isAtEnd = time + TimeTolerance >= TotalDuration();
    // Nothing changes before the start or after the end, so neither the value is written nor
    // OnUpdate raised.
    if ((elapsed < 0 && _isWaiting) || (isAtEnd && _isComplete))
        return;
    _isWaiting = elapsed < 0;
    // A sequence that loops or runs back may bring a completed item to life again.
    _isComplete = false;
    // Begin runs once only, so a replay starts from the values read the first time.
    if (!std::exchange(_hasBegun, true))
        Begin();

    const double length = CycleDuration();
    // Reached only when a sequence goes back past the start: the first value is put back, and
    // later seeks before the start leave it alone.
    if (_isWaiting) {
        _cycle = 0;
        Show(0);
        Rewind();
    } else if (isAtEnd || length <= 0) {
        ShowCycle(std::max(LoopCount, 1) - 1, 1);
    } else {
        // With a delay of 1 and cycles of 2, time 6 gives 2.5: cycle 2, share 0.5. The tolerance
        // lets in times just short of the delay, hence the max.
        const double cycles = std::max(time - Delay(), 0.0) / length;
        ShowCycle(FloorToInt(cycles), static_cast<float>(cycles - std::floor(cycles)));
    }

    if (IsActive())
        OnUpdate.Raise();
    if (isAtEnd && IsActive())
        Finish();
}

void TweenState::ShowCycle(int cycle, float share) {
    const bool isYoyo = Looping == LoopType::Yoyo;
    // A frame seldom falls on the end of a cycle, so that end is shown first; otherwise a sequence
    // would miss its last items. Of several cycles passed in one step, only the first gets this.
    if (const int previous = std::exchange(_cycle, cycle); cycle > previous) {
        Show(isYoyo && previous % 2 == 1 ? 0 : 1);
        if (!IsActive())
            return;
        if (!isYoyo)
            Rewind();
    }

    // In the odd cycles of a yoyo time runs back: a share of 0.25 shows 0.75.
    const float time = isYoyo && cycle % 2 == 1 ? 1 - share : share;
    const bool hasCurve = Params.Ease == Ease::Custom && !Params.Curve.IsEmpty();
    Show(hasCurve ? Params.Curve.Evaluate(time * Params.Curve.Duration()) : EvaluateEase(Params.Ease, time));
}

void TweenState::Finish() {
    _isComplete = true;
    // Ends before the callback, so that its handle is already inactive there. A nested tween stays
    // alive for a replay.
    if (!_isNested)
        End();
    RunGuarded("a tween's callback", [this] { OnComplete.Raise(); });
}

ValueTweenState::ValueTweenState(TweenTarget owner, float duration, std::function<void()> begin,
                                 std::function<void(float)> apply)
    : TweenState(owner), _duration(duration > 0 ? duration : 0), _begin(std::move(begin)), _apply(std::move(apply)) {}

void ValueTweenState::Begin() {
    if (_begin && !RunGuarded("a tween", _begin))
        End();
}

void ValueTweenState::Show(float progress) {
    if (_apply && IsAlive() && !RunGuarded("a tween", [&] { _apply(progress); }))
        End();
}

void SequenceState::Add(TweenState& tween, Placement placement) {
    if (_hasBegun || tween._hasBegun || tween._isNested || &tween == this) {
        Log::Error("A tween can be put into one sequence only, and before either has started");
        return;
    }
    // From here on the runner passes over the tween, and the sequence's clock moves it.
    tween._isNested = true;
    _items.push_back({tween.shared_from_this(), placement});
}

// Starts are worked out anew on each call, so settings changed after adding still count. Append A
// of 2 seconds, join B of 3, append C of 1: A and B start at 0, C at 3, and the whole is 4.
template <class F>
float SequenceState::LayOut(F visit) const {
    float start = 0;
    float end = 0;
    for (const Item& item : _items) {
        if (item.Place == Placement::AfterAll)
            start = end;
        visit(*item.State, start);
        end = std::max(end, start + item.State->TotalDuration());
    }
    return end;
}

float SequenceState::CycleDuration() const {
    return LayOut([](TweenState&, float) {});
}

void SequenceState::Show(float progress) {
    const float time = Clamp01(progress) * CycleDuration();
    // At the end items are sent to Endless instead of their own time, so that rounding cannot
    // leave one unfinished.
    if (time < std::exchange(_shownTime, time))
        SeekBackwards(time);
    else
        LayOut([&](TweenState& tween, float start) { tween.Seek(progress >= 1 ? Endless : time - start); });
}

void SequenceState::Rewind() {
    _shownTime = 0;
    // Below 0, so that even an item that starts at 0 is waiting again; 0 itself would count as
    // begun.
    SeekBackwards(-1);
}

/// Later items go first, so that of two which share a value the earlier has the last word.
void SequenceState::SeekBackwards(float time) {
    std::vector<std::pair<TweenState*, float>> starts;
    LayOut([&](TweenState& tween, float start) { starts.emplace_back(&tween, start); });
    for (const auto& [tween, start] : std::views::reverse(starts))
        tween->Seek(time - start);
}

// Expires itself first, then its items, which have no other clock to end them.
void SequenceState::End() {
    Expire();
    for (const Item& item : _items)
        item.State->End();
}

}  // namespace throng
