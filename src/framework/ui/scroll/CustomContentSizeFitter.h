#pragma once

#include "engine/canvas/UiComponent.h"
#include "engine/canvas/layout/Layout.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

/// Gives its rect the layout size of a source rect, plus a padding, and measures again when its screen shows.
class CustomContentSizeFitter : public UiComponent, public ILayoutController, public IScreenComponent {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    /// A padding is in canvas units, or a share of the screen's size in pixels.
    enum class PaddingType { Fixed, ScreenSize };

    void Describe(Fields& fields) override;

    FitMode HorizontalFit() const { return _horizontal.Mode; }
    void SetHorizontalFit(FitMode mode) { SetMode(_horizontal, mode); }
    FitMode VerticalFit() const { return _vertical.Mode; }
    void SetVerticalFit(FitMode mode) { SetMode(_vertical, mode); }

    // A new padding shows at the next layout pass or Refresh.
    float HorizontalPadding() const { return _horizontal.Padding; }
    void SetHorizontalPadding(float padding) { _horizontal.Padding = padding; }
    float VerticalPadding() const { return _vertical.Padding; }
    void SetVerticalPadding(float padding) { _vertical.Padding = padding; }
    float CalculatedHorizontalPadding() const { return CalculatedPadding(_horizontal, HorizontalAxis); }
    float CalculatedVerticalPadding() const { return CalculatedPadding(_vertical, VerticalAxis); }

    /// Queues a rebuild. Forced, it also rebuilds at once, even while inactive.
    void SetDirty(bool shouldForceRebuild);
    /// Fits both axes now.
    void Refresh();

    void SetLayoutHorizontal() override { Fit(_horizontal, HorizontalAxis); }
    void SetLayoutVertical() override { Fit(_vertical, VerticalAxis); }
    void Show() override { RebuildBeforeLateUpdate(); }
    void Hide() override { MarkLayoutDirty(); }

private:
    struct AxisFit {
        FitMode Mode = FitMode::Unconstrained;
        PaddingType Type = PaddingType::Fixed;
        float Padding = 0;
    };

    void OnEnable() override;
    void OnRectSizeChanged() override { SetDirty(false); }

    RectTransform& Source() const { return _sourceRect ? *_sourceRect : GetRectTransform(); }
    void SetMode(AxisFit& fit, FitMode mode);
    float CalculatedPadding(const AxisFit& fit, int axis) const;
    void Fit(const AxisFit& fit, int axis);
    void RebuildBeforeLateUpdate();

    AxisFit _horizontal;
    AxisFit _vertical;
    Ref<RectTransform> _sourceRect;
    Vector2 _screenSize{0};
};

}  // namespace throng
