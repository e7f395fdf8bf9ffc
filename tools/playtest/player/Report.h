#pragma once

#include <span>
#include <string>

namespace throng {

/// One try at a level.
struct Attempt {
    std::string Name;
    std::string Finish;  ///< plain, boxing, cannon or chest.
    bool IsWin = false;
    int PeakCrowd = 0;
    int Finishers = 0;
    float Multiplier = 0;
    float Coins = 0;    ///< All that came in between its first touch and the next menu.
    float Seconds = 0;  ///< From the first touch to the finish line, or to the last death.
    float FinishSeconds = 0;
    float Distance = 0;         ///< How far along the track the crowd came.
    float PeakFingerSpeed = 0;  ///< In screen widths a second, on the glass, up to the next level.
};

/// One line, for people.
std::string Summarize(const Attempt& attempt);
std::string ReportJson(std::span<const Attempt> attempts, int errorCount, const std::string& stateHash);

}  // namespace throng
