#pragma once

#include "engine/base/Ref.h"

namespace throng {

class RectTransform;

/// A cell of a list that rests with one cell in its middle.
class IScrollChild {
public:
    virtual ~IScrollChild() = default;

    virtual Ref<RectTransform> GetRect() const = 0;
    virtual void ScrollFocus() = 0;
    virtual void ScrollUnFocus() = 0;
};

}  // namespace throng
