#pragma once

#include <filesystem>
#include <string>

namespace throng {

/// How the game's start went, on the clock.
struct StartTimes {
    double MenuAt = 0;        ///< The monotonic clock's milliseconds when the menu's first picture was drawn.
    double Waiting = 0;       ///< Of that, the pictures before it as a typical one takes, which a player waits anyway.
    double ThreadWork = 0;    ///< The main thread's processor time up to the menu, less that of the pictures before it.
    double WorstFrame = 0;    ///< The longest time between two pictures before the menu's.
    double WorstDrawing = 0;  ///< Of that, drawing the later picture; the rest is the game's frame.
    int WorstPicture = 0;     ///< Which picture came last in it, counting from 1.
    int Pictures = 0;         ///< Up to the menu's, which is included.

    /// Where the worst frame's time went.
    std::string WorstFrameDetail() const;
};

/// Starts a fresh copy of this program with an empty shader cache, as on the first start after installing, which then
/// runs `--first-start FILE`. Throws if it fails.
StartTimes TimeFirstStart();

void WriteStartTimes(const StartTimes& times, const std::filesystem::path& file);

}  // namespace throng
