/*
 * Colours the markers in two ways: by the share of the track once reached, or by the marker's own
 * value.
 */
#include "game/finishes/bonus/ColoredBonusTarget.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace throng {

void ColoredBonusTarget::Describe(Fields& fields) {
    BonusTarget::Describe(fields);
    fields("renderer", _renderer);
    fields("zeroMaterials", _zeroMaterials);
    fields("coloredMaterial", _coloredMaterial);
    fields("colorGradient", _colorGradient);
}

void ColoredBonusTarget::SetProgress(float progress, bool isDefault, int defaultIndex) {
    // CreateBonuses() passes 0 and 1 in turn as the index, so the list needs two materials, or
    // at() throws.
    _renderer->SetSharedMaterial(isDefault ? _zeroMaterials.at(defaultIndex) : _coloredMaterial);
    if (!isDefault)
        _renderer->SetColor(_colorGradient.Evaluate(progress));
}

void RainbowBonusTarget::Describe(Fields& fields) {
    BonusTarget::Describe(fields);
    fields("renderer", _renderer);
    fields("colorGradient", _colorGradient);
    fields("valuePerCycle", _valuePerCycle);
}

void RainbowBonusTarget::SetProgress(float /*progress*/, bool /*isDefault*/, int /*defaultIndex*/) {
    // Needs SetValue() to have run first. At 1 per cycle, a value of 2.3 takes the colour at 0.3.
    _renderer->SetColor(_colorGradient.Evaluate(_valuePerCycle > 0 ? glm::fract(Value() / _valuePerCycle) : 0));
}

}  // namespace throng
