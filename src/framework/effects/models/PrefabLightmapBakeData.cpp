/*
 * Adds the template's lightmaps to the current environment and points its renderers and lights at
 * them. The serialized renderer records hold indices into the component's own lightmap list, which
 * mean nothing in a scene that already has lightmaps. Initialize therefore works out where each
 * own lightmap lies in the scene, and ApplyRendererInfo translates the indices with that table.
 */
#include "framework/effects/models/PrefabLightmapBakeData.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "framework/core/collections/ListUtills.h"

namespace throng {

void PrefabLightmapBakeData::RendererInfo::Describe(Fields& fields) {
    fields("renderer", Renderer);
    fields("lightmapIndex", LightmapIndex);
    fields("lightmapOffsetScale", LightmapOffsetScale);
}

void PrefabLightmapBakeData::LightInfo::Describe(Fields& fields) {
    fields("light", Light);
    fields("lightmapBaketype", LightmapBaketype);
    fields("mixedLightingMode", MixedLightingMode);
}

void PrefabLightmapBakeData::PrefabLightmapDataInfo::Describe(Fields& fields) {
    fields("lightmap", Lightmap);
    fields("lightmapDir", LightmapDir);
    fields("shadowMask", ShadowMask);
}

void PrefabLightmapBakeData::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rendererInfos", _rendererInfos);
    fields("lightInfos", _lightInfos);
    fields("lightmapDatas", _lightmapDatas);
    // Both lists are described by now, so the indices can be checked against the lightmap count:
    // with two lightmaps only 0 and 1 pass.
    for (const RendererInfo& info : _rendererInfos)
        fields.Require(info.LightmapIndex >= 0 && info.LightmapIndex < std::ssize(_lightmapDatas),
                       "a lightmapIndex is out of range");
}

void PrefabLightmapBakeData::Initialize() {
    if (_rendererInfos.empty())
        return;
    Environment& environment = CurrentEnvironment();
    std::vector<int> offsets;
    for (const PrefabLightmapDataInfo& data : _lightmapDatas) {
        // A lightmap the scene already has is reused, so a second instance of the template adds
        // none. For a new one the search stops at the end, whose offset is the index push_back
        // then gives it. With two scene lightmaps, the second of them ours and one more new, the
        // offsets are {1, 2}. The offset is taken first because push_back may invalidate the
        // iterator.
        const auto known = std::ranges::find(environment.Lightmaps, data.Lightmap, &LightmapTextures::Colors);
        offsets.push_back(static_cast<int>(known - environment.Lightmaps.begin()));
        if (known == environment.Lightmaps.end())
            environment.Lightmaps.push_back({data.Lightmap, data.LightmapDir, data.ShadowMask});
    }
    const bool isDirectional =
        std::ranges::all_of(_lightmapDatas, [](const auto& data) { return bool(data.LightmapDir); });
    // The mode holds for the whole environment, and one lightmap without a direction texture is
    // enough to make it non-directional.
    environment.LightmapsMode = isDirectional ? LightmapMode::CombinedDirectional : LightmapMode::NonDirectional;
    ApplyRendererInfo(offsets);
}

// The span needs an entry for each own lightmap, in the order of _lightmapDatas.
void PrefabLightmapBakeData::ApplyRendererInfo(std::span<const int> lightmapOffsetIndex) {
    for (const RendererInfo& info : _rendererInfos)
        info.Renderer->SetLightmap(
            {ListUtills::ElementAt(lightmapOffsetIndex, info.LightmapIndex), info.LightmapOffsetScale});
    for (const LightInfo& info : _lightInfos) {
        info.Light->Baking = {.IsBaked = true,
                              .BakeType = info.LightmapBaketype,
                              .MixedLightingMode = info.MixedLightingMode,
                              .ProbeOcclusionLightIndex = 0,
                              .OcclusionMaskChannel = 0};
    }
}

}  // namespace throng
