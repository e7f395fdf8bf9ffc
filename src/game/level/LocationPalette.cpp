/*
 * Repaints the listed shared materials whenever the component is enabled.
 */
#include "game/level/LocationPalette.h"

#include "engine/render/Material.h"

namespace throng {

void LocationPalette::Tint::Describe(Fields& fields) {
    fields("material", Material);
    fields("color", Color);
}

void LocationPalette::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("tints", _tints);
}

// Tints apply in list order, so a material listed twice keeps the later colour.
void LocationPalette::OnEnable() {
    for (const Tint& tint : _tints)
        tint.Material->SetColor(tint.Color);
}

}  // namespace throng
