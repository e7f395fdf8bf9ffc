/*
 * Folds the current frame rate into the lowest of the running second on each tracked update, then
 * closes that second into the sum and count behind the average.
 */
#include "framework/device/quality/FpsTracker.h"

#include "framework/device/quality/FpsCounterManager.h"

namespace throng {

void FpsTracker::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isDebug", _isDebug);
    fields("debugTrackTime", _debugTrackTime);
}

void FpsTracker::FinishTrack() {
    _isTrack = false;
    SendReport();
}

void FpsTracker::Update() {
    if (!_isTrack)
        return;

    const auto fps = static_cast<std::uint32_t>(FpsCounterManager::Instance()->CurrentFps());
    // The counter gives 0 before it has measured a frame, which must not become the overall
    // minimum.
    if (fps != 0)
        _minFps = std::min(_minFps, fps);
    _minFpsPerRange = std::min(_minFpsPerRange, fps);

    _fpsTimer += Time::Delta();
    _trackTimer += Time::Delta();
    if (_fpsTimer >= 1)
        CloseSecond();
    if (_trackTimer >= _debugTrackTime)
        SendReport();
}

void FpsTracker::CloseSecond() {
    // Subtracting 1 rather than resetting carries the excess over: a timer at 1.03 starts the next
    // second at 0.03.
    _fpsTimer -= 1;
    ++_fpsCount;
    _fpsSum += _minFpsPerRange;
    if (_isDebug)
        _report += fmt::format("{}, {}\n", _fpsCount, _minFpsPerRange);
    _minFpsPerRange = NoReading;
}

void FpsTracker::SendReport() {
    // Only the first call in debug mode gets through, whether it comes from the time limit or from
    // FinishTrack.
    if (_isDebug && !std::exchange(_isSend, true))
        Log::Info("==========\n{}", _report);
}

}  // namespace throng
