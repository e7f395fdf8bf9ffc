/*
 * Works out which screen edge the banner lies at and resizes a rectangle to make room for it.
 */
#include "framework/ads/BannerShowInfo.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace throng {

float BannerShowInfo::AnchoredYPosition() const {
    // On a screen 1920 high this gives -960, 0 or 960.
    return Sign() * CurrentDevice().Screen().Size.y / 2;
}

Rect BannerShowInfo::ResizeRect(Rect rect, float direction) const {
    if (HeightLocation == CommonBannerHeightLocation::Bottom)
        rect.Min.y -= Height * direction;
    else
        rect.Max.y += Height * direction;
    return rect;
}

}  // namespace throng
