#pragma once

#include "engine/canvas/graphics/Image.h"

namespace throng {

/// An image that shows only outside the mask above it, which so becomes a hole.
class InvertedMaskImage : public Image {
public:
    InvertedMaskImage() { SetInvertMask(true); }

    void Describe(Fields& fields) override;

    bool IsHit(Vector2 screenPoint) const override;

private:
    Ref<RectTransform> _maskTransform;  ///< Touches inside it pass through.
};

}  // namespace throng
