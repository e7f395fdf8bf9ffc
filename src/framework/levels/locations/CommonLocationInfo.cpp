/*
 * Reads a location's look and levels, finds a level by index, and writes the location's ambient
 * light into the current environment. The current level comes from the saved level index, which
 * CommonLocationsSettings::CurrentLocation resets once this location is used up.
 */
#include "framework/levels/locations/CommonLocationInfo.h"

#include "engine/render/Texture.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/levels/statistics/StatisticsManager.h"

namespace throng {

void CommonLocationInfo::Describe(Fields& fields) {
    fields("locationName", LocationName);
    fields("locationSprite", LocationSprite);
    fields("ambientMode", AmbientMode);
    fields("environmentColor", EnvironmentColor);
    fields("equatorColor", EquatorColor);
    fields("groundColor", GroundColor);
    fields("ambientIntensity", AmbientIntensity);
    fields("skyboxMaterial", SkyboxMaterial);
    fields("fogConfiguration", FogConfiguration);
    fields("cameraColor", CameraColor);
    fields("levelInfos", LevelInfos);
    if (const DataOrigin* origin = fields.RecordOrigin())
        Origin = *origin;
}

CommonLevelInfo& CommonLocationInfo::LevelByIndex(int index) {
    // With 3 levels, index 4 gives entry 1. The list must not be empty, since no index is valid in
    // it.
    return LevelInfos.at(ListUtills::ClampIndexByRemainder(LevelInfos, index));
}

CommonLevelInfo& CommonLocationInfo::CurrentLevel() {
    return LevelByIndex(StatisticsManager::Instance().CurrentLocationLevelIndex.Get());
}

void CommonLocationInfo::ApplyAmbientLight() const {
    AmbientLight& ambient = CurrentEnvironment().Ambient;
    ambient.Mode = AmbientMode;
    // Only the values that the mode uses are written, so the others keep what was set before.
    // EnvironmentColor is the flat colour in one mode and the sky colour in another.
    switch (AmbientMode) {
    case AmbientMode::Skybox: ambient.Intensity = AmbientIntensity; break;
    case AmbientMode::Flat: ambient.FlatColor = EnvironmentColor; break;
    case AmbientMode::Trilight:
        ambient.SkyColor = EnvironmentColor;
        ambient.EquatorColor = EquatorColor;
        ambient.GroundColor = GroundColor;
        break;
    }
}

}  // namespace throng
