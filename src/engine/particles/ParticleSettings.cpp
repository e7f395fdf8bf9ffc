/*
 * Reads particle settings from data and picks the random ray on which a particle starts, its
 * origin and direction being in the emitter's space.
 */
#include "engine/particles/ParticleSettings.h"

#include <cmath>

namespace throng {

void FieldCodec<ParticleRange>::Read(ParticleRange& range, const DataNode& node, ReadContext& context) {
    const auto ends = FromData<Vector2>(node, context);
    // Equal ends pass; [3, 1] is refused.
    if (ends.x > ends.y)
        node.FailExpecting("the lower end first");
    range.Low = ends.x;
    range.High = ends.y;
}

void ParticleShape::Describe(Fields& fields) {
    fields("shape", Kind);
    fields("radius", Radius);
    fields("coneAngle", ConeAngle);
    fields("boxSize", BoxSize);
    fields("direction", Direction);
    fields("isHollow", IsHollow);
    fields.Require(Direction != Vector3(0), "direction must not be zero", "direction");
}

Ray ParticleShape::Pick(RandomSource& random) const {
    const Vector3 axis = Normalized(Direction);
    if (Kind == Form::Box) {
        const Vector3 place{random.Value(), random.Value(), random.Value()};
        return {(place - 0.5f) * BoxSize, axis};
    }

    // A hollow shape has full depth, which puts each start on its rim or surface.
    const float depth = IsHollow ? 1 : random.Value();
    if (Kind == Form::Sphere || Kind == Form::Hemisphere) {
        Vector3 outward = random.OnUnitSphere();
        if (Kind == Form::Hemisphere && glm::dot(outward, axis) < 0)
            outward = -outward;
        // Volume grows with the cube of the radius, so the cube root spreads starts evenly: a
        // depth of 0.125 lands at half the radius.
        return {outward * (Radius * std::cbrt(depth)), outward};
    }

    const float bearing = random.Range(0.0f, 2 * Pi);
    const Vector3 outward = FromToRotation(Axis::Up, axis) * Vector3(std::cos(bearing), 0, std::sin(bearing));
    // Area grows with the square, so a depth of 0.25 gives half the radius.
    const float reach = std::sqrt(depth);
    // A cone leans more towards its rim: 25 degrees at half reach become 12.5. A circle sends
    // particles straight outward.
    const float lean = Kind == Form::Circle ? Pi / 2 : glm::radians(ConeAngle) * reach;
    return {outward * (Radius * reach), axis * std::cos(lean) + outward * std::sin(lean)};
}

void ParticleCollision::Describe(Fields& fields) {
    fields("layers", Layers);
    fields("floor", Floor);
    fields("bounce", Bounce);
    fields("friction", Friction);
    fields("kills", Kills);
}

}  // namespace throng
