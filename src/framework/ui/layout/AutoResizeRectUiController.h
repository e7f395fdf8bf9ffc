#pragma once

#include "engine/base/Enum.h"
#include "engine/canvas/UiComponent.h"

namespace throng {

enum class ResizeRectType { All = -1, None = 0, Banner = 1, SafeArea = 2 };

constexpr bool IsFlags(ResizeRectType) {
    return true;
}

/// Anchors a rect, whose parent fills the screen, clear of the screen's unsafe edges and of the banner.
class AutoResizeRectUiController : public UiComponent {
public:
    void Describe(Fields& fields) override;

    void Refresh();

private:
    void OnCreate() override;
    void OnRectSizeChanged() override;
    Rect FreeArea() const;

    Ref<RectTransform> _rectTransform;
    ResizeRectType _rectType = ResizeRectType::All;
    bool _isResizeX = true;
    bool _isResizeY = true;
    Vector2 _offsets{0};  ///< Pixels added to a width or height that is not the screen's.
    Vector2 _screenSize{0};
};

}  // namespace throng
