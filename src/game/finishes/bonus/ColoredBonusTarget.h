#pragma once

#include "engine/base/Curve.h"
#include "game/finishes/bonus/BonusTarget.h"

namespace throng {

class Material;
class MeshRenderer;

/// A marker that is plain until it is reached, and then takes the colour of its place on the track.
class ColoredBonusTarget : public BonusTarget {
public:
    void Describe(Fields& fields) override;
    void SetProgress(float progress, bool isDefault, int defaultIndex) override;

private:
    Ref<MeshRenderer> _renderer;
    std::vector<Ref<Material>> _zeroMaterials;  ///< The plain looks.
    Ref<Material> _coloredMaterial;
    Gradient _colorGradient;
};

/// A marker whose colour shows its value from the start, for a track on which nothing lights the markers up.
class RainbowBonusTarget : public BonusTarget {
public:
    void Describe(Fields& fields) override;
    void SetProgress(float progress, bool isDefault, int defaultIndex) override;

private:
    Ref<MeshRenderer> _renderer;
    Gradient _colorGradient;
    float _valuePerCycle = 1;  ///< The colours repeat with each such rise of the value.
};

}  // namespace throng
