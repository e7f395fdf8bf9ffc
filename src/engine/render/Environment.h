#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace throng {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct FogSettings {
    bool IsOn = false;
    Color Tint{0.84f, 0.95f, 1};
    FogMode Mode = FogMode::Linear;
    float Density = 0.01f;
    float Start = 60;
    float End = 200;

    void Describe(Fields& fields);
};

/// A backdrop that goes by how far above or below the horizon one looks.
class Sky final : public Asset {
public:
    void Describe(Fields& fields) override;

    Color Top{0.36f, 0.7f, 1};
    Color Horizon{0.84f, 0.95f, 1};
    Color Bottom{0.2f, 0.74f, 0.88f};
    float TopAngle = 30;  ///< Degrees from the horizon at which the colour is reached.
    float BottomAngle = 45;
};

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3 };

/// The light on the shaded side of things. White leaves a material's shade as it is.
struct AmbientLight {
    AmbientMode Mode = AmbientMode::Flat;
    float Intensity = 1;  ///< Skybox: how strongly the sky lights.
    Color SkyColor;       ///< Trilight: from above.
    Color EquatorColor;
    Color GroundColor;
    Color FlatColor;

    void Describe(Fields& fields);
};

struct LightmapTextures {
    Ref<Texture> Colors;
    Ref<Texture> Directions;
    Ref<Texture> ShadowMask;
};

enum class LightmapMode { NonDirectional, CombinedDirectional };

/// What a bake has recorded about a light.
struct LightBaking {
    bool IsBaked = false;
    int BakeType = 0;
    int MixedLightingMode = 0;
    int ProbeOcclusionLightIndex = -1;
    int OcclusionMaskChannel = -1;
};

/// The sun: it shines along its object's +Z. The one that was enabled last lights the world.
class Light : public Component {
public:
    void Describe(Fields& fields) override;

    Color Tint;
    float Intensity = 1;
    LightBaking Baking;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The sky, light and fog of the world. Overlays have a steady light of their own.
struct Environment {
    Ref<Sky> Skybox;  ///< Null for a plain blue day.
    AmbientLight Ambient;
    FogSettings Fog;
    std::vector<Ref<Light>> Lights;  ///< With none, a white sun stands high behind the left shoulder.
    std::vector<LightmapTextures> Lightmaps;
    LightmapMode LightmapsMode = LightmapMode::NonDirectional;
};

Environment& CurrentEnvironment();

/// Sets the environment from data whenever it is enabled. What it leaves out stays as it is.
class EnvironmentSetup : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Sky> _sky;
    std::optional<AmbientLight> _ambient;
    std::optional<FogSettings> _fog;
};

}  // namespace throng
