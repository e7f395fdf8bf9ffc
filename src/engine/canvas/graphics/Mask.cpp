/*
 * Adds the mask's own switch to the fields of a UiComponent.
 */
#include "engine/canvas/graphics/Mask.h"

namespace throng {

void Mask::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("showGraphic", _showGraphic);
}

}  // namespace throng
