/*
 * Adds the assets and components of the simulation to the given registry in one call, so a new
 * type of either sort belongs in this list.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/Rigidbody.h"

namespace throng {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types
        .Add<PhysicsSettings, PhysicsMaterial, Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, RagdollJoint>();
}

}  // namespace throng
