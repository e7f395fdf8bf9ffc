#pragma once

#include "playtest/Session.h"

namespace throng {

/// Runs 20 members straight into each piece of Track/, alone on a short road: a trap by its own level in
/// Samples/Traps, which sets it in the crowd's way, and any other piece, a new one too, as it comes. Logs an error for
/// a trap that takes nobody, and for red numbers that tell a loss late (LossWatch) or add up to more or less than it.
void RunIntoEveryPiece(const SessionOptions& options);

}  // namespace throng
