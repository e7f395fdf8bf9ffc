#pragma once

#include "playtest/player/route/Lookout.h"
#include "playtest/player/route/Patch.h"

#include <vector>

namespace throng {

class Gate;
class LevelBase;

/// The frames from one tick of a forecast to the next.
inline constexpr int TickFrames = 5;

/// A piece of the track as it is expected to be over the next seconds.
struct Piece {
    Role Kind = Role::Hazard;
    std::vector<std::vector<Patch>> Patches;  ///< For each tick; only one entry if it stands still.
    Patch Reach;                              ///< Holds all of them.
    Ref<Gate> Arithmetic;
    int Figures = 0;  ///< Of recruits or enemies.
    float BoostSeconds = 0;
    float EndZ = 0;           ///< Where a carrier sets its riders down.
    std::vector<int> Clears;  ///< The pieces that go when this one is set off: a gate's pair, a button's doors.

    bool Moves() const { return Patches.size() > 1; }
    const std::vector<Patch>& At(int tick) const { return Patches[Moves() ? tick : 0]; }
};

/// The pieces on a stretch of the track, for that many ticks from now.
std::vector<Piece> Forecast(const LevelBase& level, const Lookout& lookout, const Patch& stretch, int ticks);

}  // namespace throng
