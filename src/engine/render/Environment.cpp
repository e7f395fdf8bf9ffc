/*
 * Holds the world's sky, ambient light, fog and lights as one state per engine, reached through
 * CurrentEnvironment(). Lights enter and leave its list as they are enabled and disabled, while an
 * EnvironmentSetup writes over just the parts that its data gives.
 */
#include "engine/render/Environment.h"

#include "engine/scene/Engine.h"

namespace throng {

void FogSettings::Describe(Fields& fields) {
    fields("isOn", IsOn);
    fields("color", Tint);
    fields("mode", Mode);
    fields("density", Density);
    fields("start", Start);
    fields("end", End);
}

void Sky::Describe(Fields& fields) {
    fields("top", Top);
    fields("horizon", Horizon);
    fields("bottom", Bottom);
    fields("topAngle", TopAngle);
    fields("bottomAngle", BottomAngle);
    // When both angles are wrong, the fault names topAngle.
    fields.Require(TopAngle > 0 && BottomAngle > 0, "the angles must be above 0",
                   TopAngle > 0 ? "bottomAngle" : "topAngle");
}

void AmbientLight::Describe(Fields& fields) {
    fields("mode", Mode);
    fields("intensity", Intensity);
    fields("skyColor", SkyColor);
    fields("equatorColor", EquatorColor);
    fields("groundColor", GroundColor);
    fields("flatColor", FlatColor);
}

void Light::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("color", Tint);
    fields("intensity", Intensity);
}

void Light::OnEnable() {
    // Appending keeps the list in the order of enabling, which decides the light that counts. When
    // the last one is disabled, the one enabled before it takes over.
    CurrentEnvironment().Lights.emplace_back(this);
}

void Light::OnDisable() {
    std::erase(CurrentEnvironment().Lights, Ref(this));
}

Environment& CurrentEnvironment() {
    return EngineState<Environment>();
}

void EnvironmentSetup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sky", _sky);
    fields("ambient", _ambient);
    fields("fog", _fog);
}

void EnvironmentSetup::OnEnable() {
    Environment& environment = CurrentEnvironment();
    if (_sky)
        environment.Skybox = _sky;
    // A missing part is assigned its own present value. Nothing here remembers the old values, so
    // disabling the setup does not bring them back.
    environment.Ambient = _ambient.value_or(environment.Ambient);
    environment.Fog = _fog.value_or(environment.Fog);
}

}  // namespace throng
