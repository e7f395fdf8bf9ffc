/*
 * Works out what the shaders are told about a view: its matrix, eye and depth plane, and the
 * light, ambient colours and fog. A world view takes the last three from the environment, while an
 * overlay view has a light that turns with the viewer and keeps the defaults for the rest.
 */
#include "engine/render/internal/ViewUniforms.h"

#include "engine/render/Environment.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

constexpr Vector3 ToDefaultSun{-0.38f, 0.8f, -0.46f};
constexpr Vector3 ToOverlayLight{-0.42f, 0.62f, -0.66f};
/// The sky's colours only tint the shade: at full strength they would dye everything blue.
constexpr float SkyTintShare = 0.3f;
/// Keeps the highlight off the middle of a shape when the light is right behind the viewer.
constexpr Vector3 GlintLean{-0.15f, 0.35f, 0};

struct BuiltInSkies {
    Sky Day;
};

ViewUniforms LitFrom(const CameraView& view, Vector3 toLight) {
    // The light in the viewer's axes with z towards the eye, as vNormal is in the mesh shader.
    // Adding the direction to the eye below gives the half-way vector at which the highlight
    // shows.
    const Vector3 seen(glm::dot(toLight, view.Right), glm::dot(toLight, view.Up), -glm::dot(toLight, view.Forward));
    return {.WorldToClip = view.WorldToClip,
            .Eye = view.IsOrthographic ? Vector4(-view.Forward, 0) : Vector4(view.Position, 1),
            .Up = {view.Up, 0},
            .Depth = {view.Forward, -glm::dot(view.Forward, view.Position)},
            .ToLight = {toLight, 0},
            .Glint = {Normalized(seen + Axis::Forward + GlintLean), 0}};
}

std::array<Color, 3> AmbientFromTopToBottom(const AmbientLight& ambient, const Sky& sky) {
    // Intensity acts on the sky's colours only, not in the other modes. A sky channel of 0 still
    // gives 0.7 of it.
    const auto tint = [&](Color color) { return Lerp(Color::White(), color, SkyTintShare) * ambient.Intensity; };
    switch (ambient.Mode) {
    case AmbientMode::Skybox: return {tint(sky.Top), tint(sky.Horizon), tint(sky.Bottom)};
    case AmbientMode::Trilight: return {ambient.SkyColor, ambient.EquatorColor, ambient.GroundColor};
    default: return {ambient.FlatColor, ambient.FlatColor, ambient.FlatColor};
    }
}

Vector4 CurveOf(const FogSettings& fog) {
    if (fog.Mode != FogMode::Linear)
        return {fog.Density, 0, fog.Mode == FogMode::ExponentialSquared ? 1 : 0, 0};
    // Start 10 and End 30 give a scale of 0.05 and an offset of -0.5, so depth 20 is half fogged.
    // The lower limit makes an End at or before Start a sudden wall of fog, not a division by
    // zero.
    return Vector4(1, -fog.Start, 0, 0) / std::max(fog.End - fog.Start, 0.001f);
}

}  // namespace

ViewUniforms ViewUniforms::ForWorld(const CameraView& view, const Environment& environment) {
    // Only the last light counts. It shines along its Forward, so the way to it is the negative.
    const Ref<Light> sun = environment.Lights.empty() ? nullptr : environment.Lights.back();
    ViewUniforms uniforms = LitFrom(view, sun ? -sun->Object().Forward() : ToDefaultSun);
    if (sun)
        uniforms.LightColor = sun->Tint.Rgba() * sun->Intensity;
    const auto [above, around, below] = AmbientFromTopToBottom(environment.Ambient, SkyOf(environment));
    uniforms.AmbientAbove = above.Rgba();
    uniforms.AmbientAround = around.Rgba();
    uniforms.AmbientBelow = below.Rgba();
    uniforms.FogColor = environment.Fog.Tint.Rgba();
    uniforms.FogCurve = CurveOf(environment.Fog);
    return uniforms;
}

ViewUniforms ViewUniforms::ForOverlay(const CameraView& view) {
    // The matrix turns the direction from the viewer's axes into the world's; the negative third
    // part lies behind the viewer.
    return LitFrom(view, glm::mat3(view.Right, view.Up, view.Forward) * ToOverlayLight);
}

const Sky& SkyOf(const Environment& environment) {
    return environment.Skybox ? *environment.Skybox : EngineState<BuiltInSkies>().Day;
}

}  // namespace throng
