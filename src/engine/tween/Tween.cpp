/*
 * Passes the calls on a handle to the TweenState behind it. The setters write straight into that
 * state and return the handle, so that they can be chained, and an empty handle skips the write.
 * The sequence calls first cast the state to SequenceState and let it place the item.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace throng {

Tween Tween::SetEase(Ease ease) const {
    if (_state)
        _state->Params.Ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (_state)
        _state->Params.Curve = std::move(curve);
    return SetEase(Ease::Custom);
}

Tween Tween::SetEase(Ease ease, const Curve& curve) const {
    return ease == Ease::Custom ? SetEase(curve) : SetEase(ease);
}

Tween Tween::SetDelay(float seconds) const {
    if (_state)
        _state->Params.Delay = seconds;
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    if (_state)
        _state->Params.IsUnscaled = isUnscaled;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (_state) {
        // Any negative count means Forever, and 0 becomes 1, so a tween plays at least once.
        _state->LoopCount = count < 0 ? Forever : std::max(count, 1);
        _state->Looping = type;
    }
    return *this;
}

Tween Tween::SetParams(const TweenParams& params) const {
    // An unset ease leaves the present one, such as the Linear of a sequence. Delay and clock have
    // no such mark: they are overwritten even with their defaults.
    if (params.Ease != Ease::Unset)
        SetEase(params.Ease, params.Curve);
    return SetDelay(params.Delay).SetUnscaled(params.IsUnscaled);
}

Tween Tween::SetTarget(TweenTarget target) const {
    // Replaces what Kill searches for, but not the owner, which the state keeps apart.
    if (_state)
        _state->Target = target.Id;
    return *this;
}

Tween Tween::OnUpdate(Action<> callback) const {
    if (_state)
        _state->OnUpdate += std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    if (_state)
        _state->OnComplete += std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

float Tween::Duration() const {
    return _state ? _state->TotalDuration() : 0;
}

void Tween::Kill(bool shouldComplete) const {
    if (_state)
        _state->Kill(shouldComplete);
}

TweenSequence::TweenSequence(const Tween& tween) : Tween(Ref<TweenState>(tween._state.As<SequenceState>())) {}

TweenSequence TweenSequence::Append(const Tween& item) const {
    // The sequence may still refuse the item, for instance if it has already begun; it then logs
    // an error and the chain goes on.
    if (const auto sequence = _state.As<SequenceState>(); sequence && item._state)
        sequence->Add(*item._state, SequenceState::Placement::AfterAll);
    return *this;
}

TweenSequence TweenSequence::Join(const Tween& item) const {
    if (const auto sequence = _state.As<SequenceState>(); sequence && item._state)
        sequence->Add(*item._state, SequenceState::Placement::WithPrevious);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    // The handle is tested before the delay is made, since a delay that no sequence takes in would
    // run by itself.
    return _state ? Append(Tweens::Delay(seconds)) : *this;
}

TweenSequence TweenSequence::AppendCallback(Action<> callback) const {
    // A delay of no length ends as soon as the sequence reaches it. On an empty handle no delay is
    // made, so the callback is not called.
    return _state ? Append(Tweens::Delay(0, std::move(callback))) : *this;
}

}  // namespace throng
