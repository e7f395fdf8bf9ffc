/*
 * Draws a flat disc at ground height whose size and opacity both follow one strength value, worked
 * out anew from the object's height at each Submit.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

/// Keeps the shadow clear of the ground in the depth buffer.
constexpr float Lift = 0.03f;
/// How far an object sinks below the ground before its shadow is gone.
constexpr float SinkDepth = 0.4f;
constexpr float SmallestShare = 0.6f;
constexpr int BelowEverythingElse = -100;

struct ShadowMaterial {
    Material Disc{{.Lighting = Shading::Unlit, .Blend = Blending::Transparent, .IsSoftDisc = true}};
};

}  // namespace

BlobShadow::BlobShadow() {
    SetSortingOrder(BelowEverythingElse);
}

void BlobShadow::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("radius", _radius);
    fields("color", _color);
    fields("groundHeight", _groundHeight);
    fields("fadeHeight", _fadeHeight);
}

Bounds BlobShadow::WorldBounds() const {
    // Uses the unshrunk radius, so the box holds the disc at any strength.
    return Bounds::Around(Center(), Vector3(2, 0, 2) * WorldRadius());
}

void BlobShadow::Submit(DrawList& list) {
    const Vector3 center = Center();
    const float height = Object().Position().y - (center.y - Lift);
    // With a fade height of 5, a height of 2.5 gives strength 0.5, and sinking by 0.1 gives 0.75.
    const float strength = 1 - InverseLerp(0, height < 0 ? -SinkDepth : _fadeHeight, height);
    if (strength <= 0)
        return;
    // At strength 0.5 the disc has 0.8 of its full width, so a radius of 0.45 gives a side of
    // 0.72.
    const float side = 2 * WorldRadius() * Lerp(SmallestShare, 1.0f, strength);
    list.AddQuad(EngineState<ShadowMaterial>().Disc, center, Axis::Right * side, Axis::Forward * side,
                 _color.WithAlpha(_color.a * strength));
}

Vector3 BlobShadow::Center() const {
    const Vector3 position = Object().Position();
    return {position.x, _groundHeight.value_or(position.y) + Lift, position.z};
}

float BlobShadow::WorldRadius() const {
    // Only the scale along the object's X axis counts.
    return _radius * glm::length(Object().LocalToWorld()[0]);
}

}  // namespace throng
