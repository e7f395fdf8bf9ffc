#pragma once

#include "engine/canvas/UiComponent.h"
#include "engine/canvas/layout/Layout.h"

namespace throng {

/// Gives its rect the size that its text, image or layout group prefers.
class ContentSizeFitter final : public UiComponent, public ILayoutController {
public:
    void Describe(Fields& fields) override;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void OnEnable() override { MarkLayoutDirty(); }
    void Fit(int axis);

    bool _fitWidth = false;
    bool _fitHeight = false;
};

}  // namespace throng
