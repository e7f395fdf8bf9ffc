#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <limits>

namespace throng {

/// Records the worst frame rate of each second between StartTrack and FinishTrack.
class FpsTracker : public Component {
public:
    static constexpr std::uint32_t NoReading = std::numeric_limits<std::uint32_t>::max();

    void Describe(Fields& fields) override;

    void StartTrack() { _isTrack = true; }
    void FinishTrack();

    /// The average of the seconds' worst rates; 0 before the first full second.
    std::uint32_t AvgFps() const { return _fpsCount == 0 ? 0 : _fpsSum / _fpsCount; }
    /// The lowest rate above 0, or NoReading.
    std::uint32_t MinFps() const { return _minFps; }

private:
    void Update() override;
    void CloseSecond();
    void SendReport();

    bool _isDebug = false;      ///< Logs a report, once.
    float _debugTrackTime = 0;  ///< Seconds after which the report goes out even if tracking has not finished.
    bool _isTrack = false;
    bool _isSend = false;
    std::uint32_t _fpsCount = 0;
    std::uint32_t _fpsSum = 0;
    std::uint32_t _minFps = NoReading;
    std::uint32_t _minFpsPerRange = NoReading;
    float _fpsTimer = 0;
    float _trackTimer = 0;
    std::string _report;
};

}  // namespace throng
