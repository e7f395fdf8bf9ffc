#pragma once

#include "engine/canvas/RectTransform.h"

namespace throng {

/// A component that works on its object's rect.
class UiComponent : public Component {
public:
    /// Added if the object has none.
    RectTransform& GetRectTransform() const;

protected:
    /// The rect's width or height has changed. Once created, a component is told even while it is off.
    virtual void OnRectSizeChanged() {}
    /// Queues the layout that this object is a part of.
    void MarkLayoutDirty() const;

private:
    friend class RectTransform;

    mutable Ref<RectTransform> _ownRect;
};

}  // namespace throng
