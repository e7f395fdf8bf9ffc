/*
 * Offers the physics world's queries and settings as free functions. Each call fetches the world
 * from the engine's state, so no handle is kept here. Queries ask the world's current index and
 * write into the caller's buffer, whose size limits how many results fit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/Pose.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace Physics {

namespace {

PhysicsWorld& World() {
    return EngineState<PhysicsWorld>();
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    RaycastHit hit;
    // A buffer of one hit serves as the result, and an empty span becomes no value.
    return RaycastAll(ray, {&hit, 1}, maxDistance, layers, triggers).empty() ? std::nullopt : std::optional(hit);
}

std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance, LayerMask layers,
                                 Triggers triggers) {
    // With a unit direction, maxDistance is a length in world units however long the given
    // direction is.
    const Vector3 direction = Normalized(ray.Direction);
    // One sum checks origin and direction together, since a component that is not finite in either
    // carries over into it.
    if (direction == Vector3() || !IsFinite(ray.Origin + direction) || buffer.empty())
        return {};
    return World().CurrentIndex().Raycast({ray.Origin, direction}, maxDistance, {layers, triggers}, buffer);
}

std::span<Ref<Collider>> OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer, LayerMask layers,
                                       Triggers triggers) {
    return World().CurrentIndex().Overlap(Shape::Sphere(center, radius), {layers, triggers}, buffer);
}

std::span<Ref<Collider>> OverlapBox(Vector3 center, Vector3 size, Quaternion rotation, std::span<Ref<Collider>> buffer,
                                    LayerMask layers, Triggers triggers) {
    return World().CurrentIndex().Overlap(Shape::Box(center, rotation, size), {layers, triggers}, buffer);
}

Vector3 Gravity() {
    return World().Gravity();
}

void SetGravity(Vector3 gravity) {
    World().SetGravity(gravity);
}

int SolverIterations() {
    return World().SolverIterations;
}

void SetSolverIterations(int count) {
    // At least one pass is kept, so 0 and negative counts become 1.
    World().SolverIterations = std::max(count, 1);
}

int SolverVelocityIterations() {
    return World().SolverVelocityIterations;
}

void SetSolverVelocityIterations(int count) {
    // Unlike the count above, this one may be 0; negative counts become 0.
    World().SolverVelocityIterations = std::max(count, 0);
}

}  // namespace Physics

}  // namespace throng
