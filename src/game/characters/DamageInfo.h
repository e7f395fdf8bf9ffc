#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/data/Fields.h"

namespace throng {

class Rigidbody;

/// The ways to die.
enum class CharacterKillType { None, Ragdoll, Splat, Cutting, HealthEnd, Disappeared };

/// A blow: the health that it takes, and how it throws the body if it kills.
struct DamageInfo {
    float Damage = 0;
    float ForceMultiplier = 0;
    Vector3 ForceDirection;  ///< Used as it is: its length counts.
    Ref<Rigidbody> DamagedRigidbody;

    void Describe(Fields& fields) {
        fields("damage", Damage);
        fields("forceMultiplier", ForceMultiplier);
        fields("forceDirection", ForceDirection);
    }
};

}  // namespace throng
