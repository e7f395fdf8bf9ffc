/*
 * Resizes an image's rect to its sprite's proportions, with the length on the kept axis taken from
 * DefaultSize. That is the rect's own size in the base class and the screen's in the derived one.
 * Setting the size can itself raise a size change, so _isResizing makes a nested Refresh return at
 * once.
 */
#include "framework/ui/layout/ImageScaler.h"

#include "engine/base/ScopeExit.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/data/Fields.h"
#include "engine/render/Texture.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void ImageScaler::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("image", _image);
    fields("scaleType", _scaleType);
    fields("rectTransform", _rectTransform);
}

void ImageScaler::Refresh() {
    const Ref<Sprite> sprite = OrOwn(_image, *this)->GetSprite();
    const int axis = _scaleType == ScaleType::Width ? 0 : 1;
    // The sprite's length on the kept axis is a divisor below, so zero has to be turned away.
    if (_isResizing || !sprite || sprite->Size()[axis] <= 0)
        return;

    _isResizing = true;
    const ScopeExit done([this] { _isResizing = false; });
    // With a kept width of 300, a sprite of 100 by 50 is scaled by 3 to 300 by 150.
    const Vector2 size = sprite->Size() * (DefaultSize()[axis] / sprite->Size()[axis]);
    const Ref<RectTransform> rect = OrOwnAdded(_rectTransform, *this);
    rect->SetSize(0, size.x);
    rect->SetSize(1, size.y);
}

Vector2 ImageScaler::DefaultSize() const {
    return OrOwnAdded(_rectTransform, *this)->Size();
}

Vector2 ScreenSizeImageScaler::DefaultSize() const {
    return UiSpace::ScreenArea().Size();
}

}  // namespace throng
