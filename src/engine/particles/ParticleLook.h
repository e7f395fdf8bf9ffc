#pragma once

#include "engine/data/Fields.h"
#include "engine/particles/Particle.h"
#include "engine/render/Material.h"

#include <span>

namespace throng {

class DrawList;
class Mesh;

/// How a system's particles are drawn.
class ParticleLook {
public:
    enum class Facing {
        Camera,
        Stretched,  ///< The picture's top leads the way.
        Flat,       ///< Level, as on the ground.
        Tumbling,   ///< Turns over about an axis of its own, as a mesh always does.
    };

    void Describe(Fields& fields);
    /// Call it when the fields have been set.
    void Prepare();

    /// How far from its position a particle may show.
    float ReachOf(const Particle& particle) const;
    /// `scale` is that of sizes. A material replaces the one made from the sprite and the blend.
    void Draw(DrawList& list, std::span<const Particle> particles, const Matrix4& toWorld, float scale,
              const Material* material) const;

private:
    void DrawQuad(DrawList& list, const Material& material, const Particle& particle, Vector3 position,
                  Vector3 velocity, float size, Color tint) const;

    Ref<Texture> _sprite;
    Ref<Mesh> _mesh;
    std::optional<Blending> _blend;
    Facing _facing = Facing::Camera;
    float _aspect = 1;       ///< Height over width.
    float _stretch = 0.05f;  ///< A stretched particle grows by the way that it covers in this many seconds.
    float _nearer = 0;       ///< Drawn this much nearer to the camera, so that bodies and the ground do not cut it.
    Curve _sizeOverLife = Curve::Constant(1);
    Curve _alphaOverLife = Curve::Constant(1);
    Gradient _colorOverLife;

    Material _material;
    float _largestSize = 1;
};

}  // namespace throng
