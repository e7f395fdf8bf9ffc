/*
 * Leaves the area of the mask out of the image's hit test, so the hole lets touches through.
 * Without a mask transform there is no hole.
 */
#include "framework/ui/elements/InvertedMaskImage.h"

#include "engine/canvas/RectTransform.h"
#include "engine/data/Fields.h"

namespace throng {

void InvertedMaskImage::Describe(Fields& fields) {
    Image::Describe(fields);
    fields("maskTransform", _maskTransform);
}

bool InvertedMaskImage::IsHit(Vector2 screenPoint) const {
    const bool isInHole = _maskTransform && _maskTransform->ContainsScreenPoint(screenPoint);
    return IsActiveAndEnabled() && !isInHole && Image::IsHit(screenPoint);
}

}  // namespace throng
