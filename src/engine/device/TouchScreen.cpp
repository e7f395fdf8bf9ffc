/*
 * Queues input reports as they come and applies them to the touches once a frame, in BeginFrame. A
 * report that its finger cannot take yet stays queued for a later frame.
 */
#include "engine/device/TouchScreen.h"

#include <algorithm>
#include <utility>

namespace throng {

void TouchScreen::Press(int fingerId, Vector2 position) {
    _pending.push_back({fingerId, TouchPhase::Began, position});
}

void TouchScreen::Move(int fingerId, Vector2 position) {
    _pending.push_back({fingerId, TouchPhase::Moved, position});
}

void TouchScreen::Release(int fingerId, Vector2 position) {
    _pending.push_back({fingerId, TouchPhase::Ended, position});
}

void TouchScreen::CancelAll() {
    // Reports still queued are dropped, so a press not yet applied never becomes a touch.
    _pending.clear();
    for (const Touch& touch : _touches)
        _pending.push_back({touch.FingerId, TouchPhase::Canceled, touch.Position});
}

void TouchScreen::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }

    // What cannot be applied yet moves to the front, so that the list keeps its memory.
    auto waiting = _pending.begin();
    // Once one report of a finger waits, its later ones wait too, which keeps their order. Press
    // and Release within one frame give Began now and Ended in the next.
    for (const Touch& report : _pending) {
        if (!TryApply(report))
            *waiting++ = report;
    }
    _pending.erase(waiting, _pending.end());

    if (const Touch* primary = Primary())
        _pointerPosition = primary->Position;
    _wheel = std::exchange(_pendingWheel, {});
    _typed = std::exchange(_pendingTyped, {});
}

bool TouchScreen::TryApply(const Touch& report) {
    const auto touch = std::ranges::find(_touches, report.FingerId, &Touch::FingerId);
    if (touch == _touches.end()) {
        // With no finger down, even a report that starts no touch moves the pointer, as a hovering
        // mouse does.
        if (_touches.empty())
            _pointerPosition = report.Position;
        const bool isAllowed = _isMultiTouchEnabled || std::ranges::none_of(_touches, &Touch::IsDown);
        if (report.Phase == TouchPhase::Began && isAllowed)
            _touches.push_back(report);
        // Dropped reports count as applied too, or they would stay queued.
        return true;
    }
    if (touch->Phase == TouchPhase::Began || !touch->IsDown())
        return false;

    // Moves within a frame add up: x from 10 to 12 to 15 gives 5.
    touch->Delta += report.Position - touch->Position;
    touch->Position = report.Position;
    if (!report.IsDown())
        touch->Phase = report.Phase;
    else if (touch->Delta != Vector2(0))
        touch->Phase = TouchPhase::Moved;
    return true;
}

}  // namespace throng
