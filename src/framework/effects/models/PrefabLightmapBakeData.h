#pragma once

#include "engine/render/Environment.h"
#include "framework/core/Lifecycle.h"

namespace throng {

class Renderer;

/// Brings the light that was baked for a template into the scene in which the template is instantiated.
class PrefabLightmapBakeData : public Component, public IInitable {
public:
    struct RendererInfo {
        Ref<throng::Renderer> Renderer;
        int LightmapIndex = 0;  ///< Among this component's own lightmaps.
        Vector4 LightmapOffsetScale{1, 1, 0, 0};

        void Describe(Fields& fields);
    };

    struct LightInfo {
        Ref<throng::Light> Light;
        int LightmapBaketype = 0;
        int MixedLightingMode = 0;

        void Describe(Fields& fields);
    };

    struct PrefabLightmapDataInfo {
        Ref<Texture> Lightmap;
        Ref<Texture> LightmapDir;
        Ref<Texture> ShadowMask;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Initialize() override;
    /// `lightmapOffsetIndex` says where each of its own lightmaps lies among the scene's.
    void ApplyRendererInfo(std::span<const int> lightmapOffsetIndex);

private:
    std::vector<RendererInfo> _rendererInfos;
    std::vector<LightInfo> _lightInfos;
    std::vector<PrefabLightmapDataInfo> _lightmapDatas;
};

}  // namespace throng
