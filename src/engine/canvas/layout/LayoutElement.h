#pragma once

#include "engine/canvas/UiComponent.h"
#include "engine/canvas/layout/Layout.h"

namespace throng {

/// Overrides what its object asks of a layout, or keeps it out of its parent's. Negative values override nothing.
class LayoutElement final : public UiComponent, public ILayoutElement {
public:
    void Describe(Fields& fields) override;

    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool shouldIgnore);
    Vector2 PreferredSize() const { return _preferredSize; }
    void SetPreferredSize(Vector2 size);
    void SetMinSize(Vector2 size);
    void SetFlexibleSize(Vector2 weights);

    LayoutSize MeasureLayout(int axis) override;
    int LayoutPriority() const override { return 1; }

private:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

    bool _ignoreLayout = false;
    Vector2 _minSize{-1};
    Vector2 _preferredSize{-1};
    Vector2 _flexibleSize{-1};
};

}  // namespace throng
