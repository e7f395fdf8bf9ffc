#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// How much work a frame may take.
struct QualityLevel {
    int MsaaSamples = 4;
    int TriangleBudget = 120'000;  ///< Meshes drop to coarser levels until a view holds no more than this.
    float DetailBias = 1;          ///< Above 1, finer levels are kept for longer.

    void Describe(Fields& fields);
};

/// A quality level as data, which can take the place of the numbered one.
class RenderPipelineAsset final : public Asset {
public:
    void Describe(Fields& fields) override { Level.Describe(fields); }

    QualityLevel Level;
};

/// The drawing quality. The pace of frames is the device's.
class QualitySettings {
public:
    static constexpr int LevelCount = 3;

    int Level() const { return _level; }
    /// 0 is the lowest; the number is clamped. It starts at the highest.
    void SetLevel(int level) { _level = Clamp(level, 0, LevelCount - 1); }
    QualityLevel Current() const;

    Ref<RenderPipelineAsset> Pipeline;  ///< Wins over the level.

private:
    int _level = LevelCount - 1;
};

QualitySettings& Quality();

}  // namespace throng
