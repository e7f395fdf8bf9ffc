/*
 * Chooses the quality that frames are drawn with: the pipeline asset's if there is one, or else an
 * entry of a fixed table.
 */
#include "engine/render/Quality.h"

#include "engine/scene/Engine.h"

#include <array>

namespace throng {

void QualityLevel::Describe(Fields& fields) {
    fields("msaaSamples", MsaaSamples);
    fields("triangleBudget", TriangleBudget);
    fields("detailBias", DetailBias);
}

QualityLevel QualitySettings::Current() const {
    // From lowest to highest. Members left out keep QualityLevel's defaults, so the last entry has
    // 4 samples and 120,000 triangles.
    static constexpr std::array<QualityLevel, LevelCount> Levels{{
        {.MsaaSamples = 0, .TriangleBudget = 70'000, .DetailBias = 0.6f},
        {.MsaaSamples = 0},
        {},
    }};
    return Pipeline ? Pipeline->Level : Levels[_level];
}

QualitySettings& Quality() {
    return EngineState<QualitySettings>();
}

}  // namespace throng
