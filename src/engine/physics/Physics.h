#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

namespace throng {

class Collider;

/// Whether a query finds trigger colliders.
enum class Triggers { Include, Ignore };

/// Where a ray meets a collider.
struct RaycastHit {
    Ref<Collider> HitCollider;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
};

/// Queries and settings of the simulation. A query allocates nothing and sees every change made before it.
namespace Physics {

/// The nearest hit. A collider that the ray starts in is ignored, and the direction may have any length.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::Everything(),
                                  Triggers triggers = Triggers::Include);
/// Gives the part of the buffer that it has filled with the nearest hits, nearest first.
std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance,
                                 LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::Include);

// These give the part of the buffer that they have filled.
std::span<Ref<Collider>> OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer,
                                       LayerMask layers = LayerMask::Everything(),
                                       Triggers triggers = Triggers::Include);
std::span<Ref<Collider>> OverlapBox(Vector3 center, Vector3 size, Quaternion rotation, std::span<Ref<Collider>> buffer,
                                    LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::Include);

Vector3 Gravity();
void SetGravity(Vector3 gravity);
int SolverIterations();
void SetSolverIterations(int count);
/// Further passes of the solver, on top of SolverIterations.
int SolverVelocityIterations();
void SetSolverVelocityIterations(int count);

}  // namespace Physics

}  // namespace throng
