#pragma once

#include "engine/render/Environment.h"
#include "framework/core/scene/RendererUtils.h"
#include "framework/levels/locations/CommonLevelInfo.h"

namespace throng {

class Sprite;

/// A group of levels, and the sky, light and fog that they are shown in.
class CommonLocationInfo : public Tracked {
public:
    std::string LocationName;
    Ref<Sprite> LocationSprite;
    throng::AmbientMode AmbientMode = throng::AmbientMode::Flat;
    Color EnvironmentColor;
    Color EquatorColor;
    Color GroundColor;
    float AmbientIntensity = 1;
    Ref<Sky> SkyboxMaterial;
    throng::FogConfiguration FogConfiguration;
    Color CameraColor;
    std::vector<CommonLevelInfo> LevelInfos;
    DataOrigin Origin;  ///< For the check that weighs the campaign.

    void Describe(Fields& fields);

    int LevelCount() const { return static_cast<int>(LevelInfos.size()); }
    /// The index wraps.
    CommonLevelInfo& LevelByIndex(int index);
    /// The entry at the player's saved place.
    CommonLevelInfo& CurrentLevel();

    void ApplyAmbientLight() const;
};

}  // namespace throng
