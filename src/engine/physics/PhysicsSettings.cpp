/*
 * Lists the simulation's settings for its asset and folds the pairs in Meetings into one mask for
 * a given layer.
 */
#include "engine/physics/PhysicsSettings.h"

namespace throng {

void PhysicsSettings::Meeting::Describe(Fields& fields) {
    fields("layers", Layers);
    fields("with", With);
}

void PhysicsSettings::Describe(Fields& fields) {
    fields("gravity", Gravity);
    fields("solverIterations", SolverIterations);
    fields("solverVelocityIterations", SolverVelocityIterations);
    fields("meetings", Meetings);
    fields.Require(SolverIterations > 0 && SolverVelocityIterations >= 0, "the solver needs at least one iteration");
}

// Both sides are tested since a pair counts both ways: with the single pair {A, B}, layer A yields
// B and layer B yields A.
LayerMask PhysicsSettings::LayersMeeting(int layer) const {
    LayerMask met;
    for (const Meeting& meeting : Meetings) {
        if (meeting.Layers.Contains(layer))
            met = met | meeting.With;
        if (meeting.With.Contains(layer))
            met = met | meeting.Layers;
    }
    return met;
}

}  // namespace throng
