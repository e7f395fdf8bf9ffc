/*
 * The rect takes its size from the measured layout of a source rect, or of itself when none is
 * set. Layout passes and Refresh both end in Fit, once for each axis, while a changed mode or rect
 * size only queues a pass through SetDirty. Enabling forces a rebuild at once and again before the
 * late update.
 */
#include "framework/ui/scroll/CustomContentSizeFitter.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

void CustomContentSizeFitter::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("horizontalFit", _horizontal.Mode);
    fields("horizontalPaddingType", _horizontal.Type);
    fields("horizontalPadding", _horizontal.Padding);
    fields("verticalFit", _vertical.Mode);
    fields("verticalPaddingType", _vertical.Type);
    fields("verticalPadding", _vertical.Padding);
    fields("sourceRect", _sourceRect);
}

void CustomContentSizeFitter::SetDirty(bool shouldForceRebuild) {
    if (!shouldForceRebuild && !IsActiveAndEnabled())
        return;
    if (shouldForceRebuild) {
        // The source goes first, because this rect is measured from it.
        if (_sourceRect)
            Layout::ForceRebuild(*_sourceRect);
        Layout::ForceRebuild(GetRectTransform());
    }
    MarkLayoutDirty();
}

void CustomContentSizeFitter::Refresh() {
    SetLayoutVertical();
    SetLayoutHorizontal();
}

void CustomContentSizeFitter::OnEnable() {
    // Read only here, so a ScreenSize padding comes to 0 until the component has been enabled.
    _screenSize = CurrentDevice().Screen().Size;
    SetDirty(true);
    RebuildBeforeLateUpdate();
}

void CustomContentSizeFitter::SetMode(AxisFit& fit, FitMode mode) {
    if (std::exchange(fit.Mode, mode) != mode)
        SetDirty(false);
}

float CustomContentSizeFitter::CalculatedPadding(const AxisFit& fit, int axis) const {
    // A share of 0.1 on an axis of 1920 pixels gives 192.
    return fit.Type == PaddingType::ScreenSize ? fit.Padding * _screenSize[axis] : fit.Padding;
}

void CustomContentSizeFitter::Fit(const AxisFit& fit, int axis) {
    // The length on this axis is left to others, and the padding is ignored.
    if (fit.Mode == FitMode::Unconstrained)
        return;
    const LayoutSize size = Layout::Measure(Source(), axis);
    const float length = fit.Mode == FitMode::MinSize ? size.Min : size.Preferred;
    GetRectTransform().SetSize(axis, length + CalculatedPadding(fit, axis));
}

void CustomContentSizeFitter::RebuildBeforeLateUpdate() {
    DelayManager::Instance()->ExecuteBeforeLateUpdate(Bind(this, [this] { SetDirty(true); }));
}

}  // namespace throng
