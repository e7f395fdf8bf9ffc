#pragma once

#include "engine/base/RandomSource.h"
#include "engine/data/Fields.h"
#include "engine/scene/Layers.h"

namespace throng {

/// A number, or [low, high] for a random one.
struct ParticleRange {
    ParticleRange(float value = 0) : Low(value), High(value) {}

    float Pick(RandomSource& random) const { return Low == High ? Low : random.Range(Low, High); }

    float Low;
    float High;
};

template <>
struct FieldCodec<ParticleRange> {
    static void Read(ParticleRange& range, const DataNode& node, ReadContext& context);
};

/// Where particles start and which way they leave, in the emitter's own space.
struct ParticleShape {
    enum class Form { Sphere, Hemisphere, Cone, Circle, Box };

    Form Kind = Form::Sphere;
    float Radius = 0;
    float ConeAngle = 25;  ///< From the direction to the cone's side.
    Vector3 BoxSize{1};
    Vector3 Direction = Axis::Up;  ///< A circle lies across it.
    bool IsHollow = false;

    void Describe(Fields& fields);
    Ray Pick(RandomSource& random) const;
};

/// What particles run into, and what becomes of them.
struct ParticleCollision {
    LayerMask Layers;            ///< Colliders, triggers among them. Each moving particle costs a ray a frame.
    std::optional<float> Floor;  ///< A level plane at this height over the emitter, which costs nothing.
    float Bounce = 0.3f;
    float Friction = 0.3f;  ///< The share of the speed along the surface that a hit takes away.
    bool Kills = false;

    void Describe(Fields& fields);
    bool IsOn() const { return Layers.Bits != 0 || Floor.has_value(); }
};

}  // namespace throng
