/*
 * Fits a rect into the part of the screen that the safe area and the banner leave free, as its
 * flags ask. FreeArea finds that part, and Refresh adjusts it for each axis and anchors the rect
 * to it. Refresh runs at creation, on banner changes if the banner matters to the rect, and on a
 * size change that comes with a new screen size.
 */
#include "framework/ui/layout/AutoResizeRectUiController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiSpace.h"
#include "engine/data/Fields.h"
#include "framework/core/scene/MonoBehaviourUtils.h"
#include "framework/ui/UiAdvertisement.h"
#include "framework/ui/layout/SafeAreaManager.h"

#include <cmath>

namespace throng {

namespace {

constexpr float SameLengthPixels = 0.001f;

}  // namespace

void AutoResizeRectUiController::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("rectTransform", _rectTransform);
    fields("rectType", _rectType);
    fields("isResizeX", _isResizeX);
    fields("isResizeY", _isResizeY);
    fields("offsets", _offsets);
}

void AutoResizeRectUiController::Refresh() {
    // Stored before the rect is changed, so that if applying the area leads to OnRectSizeChanged,
    // the same screen size is found there and Refresh does not run again.
    _screenSize = UiSpace::ScreenArea().Size();
    Rect area = FreeArea();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? _isResizeX : _isResizeY)) {
            // An axis that is not resized spans the whole screen, which also keeps its offset from
            // being added below.
            area.Min[axis] = 0;
            area.Max[axis] = _screenSize[axis];
        }
        // On a screen 800 high, a free height of 740 with an offset of 10 becomes 750, while a
        // full 800 stays as it is.
        if (std::abs(area.Size()[axis] - _screenSize[axis]) > SameLengthPixels)
            area.Max[axis] += _offsets[axis];
    }
    MonoBehaviourUtils::ApplyAnchoredRect(*_rectTransform, area);
}

void AutoResizeRectUiController::OnCreate() {
    if (!_rectTransform) {
        // Only an object without a RectTransform is given the stretched placement.
        if (!GetComponent<RectTransform>())
            GetRectTransform().SetPlacement(RectPlacement::Of(AnchorPreset::Stretch));
        _rectTransform = GetRectTransform();
    }
    if (HasAny(_rectType, ResizeRectType::Banner))
        UiAdvertisement::Instance().OnBannerStateChanged += Bind(this, &AutoResizeRectUiController::Refresh);
    Refresh();
}

void AutoResizeRectUiController::OnRectSizeChanged() {
    // A window can be resized, unlike a phone.
    if (_rectTransform && _screenSize != UiSpace::ScreenArea().Size())
        Refresh();
}

Rect AutoResizeRectUiController::FreeArea() const {
    const Rect area =
        HasAny(_rectType, ResizeRectType::SafeArea) ? SafeAreaManager::Instance().SafeArea() : UiSpace::ScreenArea();
    // The banner is avoided within the area found above, so both flags can act together.
    return HasAny(_rectType, ResizeRectType::Banner) ? UiAdvertisement::Instance().AvoidBanner(area) : area;
}

}  // namespace throng
