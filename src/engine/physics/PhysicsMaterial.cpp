/*
 * Names a surface's four values for its data and refuses negative friction and a bounciness
 * outside 0 to 1, both ends being allowed.
 */
#include "engine/physics/PhysicsMaterial.h"

namespace throng {

void PhysicsMaterial::Describe(Fields& fields) {
    fields("friction", Friction);
    fields("bounciness", Bounciness);
    fields("frictionCombine", FrictionCombine);
    fields("bounceCombine", BounceCombine);
    fields.Require(Friction >= 0, "friction may not be negative", "friction");
    fields.Require(Bounciness >= 0 && Bounciness <= 1, "bounciness lies between 0 and 1", "bounciness");
}

}  // namespace throng
