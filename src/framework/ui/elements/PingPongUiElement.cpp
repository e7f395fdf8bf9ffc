/*
 * Moves a target rect across a root rect with tweens on the chosen axes, and starts over when a
 * tween completes. StartMoving stops what is running and takes a new tween from Sweep for each
 * chosen axis. Sweep and Progress both rely on Span for the distance, so they agree on where the
 * way begins and ends.
 */
#include "framework/ui/elements/PingPongUiElement.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiTweens.h"
#include "engine/data/Fields.h"

namespace throng {

void PingPongUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("target", _target);
    fields("rootRect", _rootRect);
    fields("sizeOffset", _sizeOffset);
    fields("duration", _duration);
    fields("curve", _curve);
    fields("axis", _axis);
}

void PingPongUiElement::StartMoving() {
    StopMoving();
    for (const int axis : {0, 1}) {
        if (MovesAlong(axis))
            _sweeps[axis] = Sweep(axis).SetEase(_curve).OnComplete(Bind(this, &PingPongUiElement::StartMoving));
    }
}

void PingPongUiElement::StopMoving() {
    for (const Tween& sweep : _sweeps)
        sweep.Kill();
}

float PingPongUiElement::Progress() const {
    const int axis = MovesAlong(0) ? 0 : 1;
    // Span is the divisor below, so a root no longer than the offset has to be caught here.
    if (!MovesAlong(axis) || Approximately(Span(axis), 0))
        return 1;
    // With a root of 500 and an offset of 100, the target runs from 50 to 450, and at 250 this
    // gives (250 - 50) / 400 = 0.5.
    return (_target->AnchoredPosition()[axis] - _sizeOffset / 2) / Span(axis);
}

float PingPongUiElement::Span(int axis) const {
    return _rootRect->Size()[axis] - _sizeOffset;
}

Tween PingPongUiElement::Sweep(int axis) const {
    Vector2 start = _target->AnchoredPosition();
    // Only the swept axis goes back to its beginning; the other keeps its present position.
    start[axis] = _sizeOffset / 2;
    _target->SetAnchoredPosition(start);

    const float end = start[axis] + Span(axis);
    return axis == 0 ? Tweens::AnchoredMoveX(_target, end, _duration) : Tweens::AnchoredMoveY(_target, end, _duration);
}

}  // namespace throng
