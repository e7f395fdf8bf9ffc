/*
 * Turns a span of live particles into meshes or quads in a draw list. Draw evaluates the curves
 * over life at each particle's share of life, then adds a mesh or hands over to DrawQuad, which
 * derives the picture's two axes from the facing. Prepare has to run first, because the material
 * and the largest size that the other methods use come from it.
 */
#include "engine/particles/ParticleLook.h"

#include "engine/render/DrawList.h"

#include <cmath>

namespace throng {

void ParticleLook::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("mesh", _mesh);
    fields("blend", _blend);
    fields("facing", _facing);
    fields("aspect", _aspect);
    fields("stretch", _stretch);
    fields("nearer", _nearer);
    fields("sizeOverLife", _sizeOverLife);
    fields("alphaOverLife", _alphaOverLife);
    fields("colorOverLife", _colorOverLife);
}

void ParticleLook::Prepare() {
    _material.Style.Lighting = _mesh ? Shading::Toy : Shading::Unlit;
    _material.Style.Blend = _blend.value_or(_mesh ? Blending::Opaque : Blending::Transparent);
    _material.Style.Picture = _sprite;
    _largestSize = 0;
    for (const Curve::Key& key : _sizeOverLife.Keys())
        _largestSize = std::max(_largestSize, key.Value);
}

float ParticleLook::ReachOf(const Particle& particle) const {
    const float trail = _facing == Facing::Stretched ? glm::length(particle.Velocity) * _stretch : 0;
    return particle.Size * _largestSize * std::max(_aspect, 1.0f) + trail + std::abs(_nearer);
}

void ParticleLook::Draw(DrawList& list, std::span<const Particle> particles, const Matrix4& toWorld, float scale,
                        const Material* material) const {
    const Material& surface = material ? *material : _material;
    const Vector3 shift = list.View().Forward * (-_nearer * scale);
    for (const Particle& particle : particles) {
        const float life = particle.LifeShare();
        const float size = particle.Size * _sizeOverLife.Evaluate(life) * scale;
        Color tint = particle.Tint * _colorOverLife.Evaluate(life);
        tint.a *= Clamp01(_alphaOverLife.Evaluate(life));
        if (size <= 0 || tint.a <= 0)
            continue;

        const Vector3 position = Vector3(toWorld * Vector4(particle.Position, 1)) + shift;
        if (_mesh) {
            const Quaternion rotation = AngleAxis(particle.Rotation, particle.TumbleAxis);
            list.AddMesh(*_mesh, surface, ComposeMatrix(position, rotation, Vector3(size)), tint);
        } else {
            // The w of 0 keeps the translation out of the velocity while rotation and scale still
            // apply.
            DrawQuad(list, surface, particle, position, toWorld * Vector4(particle.Velocity, 0), size, tint);
        }
    }
}

void ParticleLook::DrawQuad(DrawList& list, const Material& material, const Particle& particle, Vector3 position,
                            Vector3 velocity, float size, Color tint) const {
    const CameraView& view = list.View();
    Vector3 right = _facing == Facing::Flat ? Axis::Right : view.Right;
    Vector3 up = _facing == Facing::Flat ? Axis::Forward : view.Up;
    float height = size * _aspect;

    if (_facing == Facing::Stretched) {
        // In perspective the line of sight differs for each particle; an orthographic camera has
        // one for all.
        const Vector3 sight = view.IsOrthographic ? view.Forward : Normalized(position - view.Position);
        const Vector3 across = ProjectOnPlane(velocity, sight);
        // A particle at rest, or flying straight along the line of sight, has no heading on screen
        // and keeps the camera's axes and its plain height.
        if (const Vector3 heading = Normalized(across); heading != Vector3(0)) {
            up = heading;
            right = glm::cross(up, sight);
            height += glm::length(across) * _stretch;
        }
    } else {
        // The cross product stands upright on the picture, so camera and flat facings turn within
        // their own plane.
        const Quaternion turn =
            AngleAxis(particle.Rotation, _facing == Facing::Tumbling ? particle.TumbleAxis : glm::cross(right, up));
        right = turn * right;
        up = turn * up;
    }
    list.AddQuad(material, position, right * size, up * height, tint);
}

}  // namespace throng
