/*
 * Turns a player's wishes into touch events on the current device, keeping one position and one
 * down flag so that presses and releases alternate, and spreading a tap over several calls of
 * ContinueTap.
 */
#include "playtest/player/Thumb.h"

#include "engine/device/Device.h"
#include "playtest/Session.h"

namespace throng {

namespace {

constexpr int Finger = 0;
constexpr Vector2 HomeShare{0.5f, 0.36f};
constexpr float EdgePixels = 8;

}  // namespace

Vector2 Thumb::Home() {
    return CurrentDevice().Screen().Size * HomeShare;
}

void Thumb::Press() {
    if (!std::exchange(_isDown, true))
        CurrentDevice().Touch().Press(Finger, _position);
}

void Thumb::Lift() {
    if (std::exchange(_isDown, false))
        CurrentDevice().Touch().Release(Finger, _position);
}

bool Thumb::Slide(float pixels) {
    const float width = CurrentDevice().Screen().Size.x;
    const float wanted = MoveTowards(_position.x, _position.x + pixels, TopSpeed * width * Session::FrameSeconds);
    _position.x = Clamp(wanted, EdgePixels, width - EdgePixels);
    if (_isDown)
        CurrentDevice().Touch().Move(Finger, _position);
    // Only the edge clamp makes this false; a slide cut short by TopSpeed still counts as done.
    return _position.x == wanted;
}

void Thumb::Hover(Vector2 point) {
    Lift();
    _position = point;
}

void Thumb::BeginTap(Vector2 point) {
    Lift();
    _tapPoint = point;
    _tapFramesLeft = TapFrames;
}

bool Thumb::ContinueTap() {
    if (!_tapPoint)
        return false;
    // With TapFrames at 4, the first call presses, the next two hold, and the fourth lifts at the
    // tapped point before going home.
    if (--_tapFramesLeft > 0) {
        _position = *_tapPoint;
        Press();
    } else {
        Hover(Home());
        _tapPoint.reset();
    }
    return true;
}

}  // namespace throng
