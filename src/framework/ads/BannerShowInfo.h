#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace throng {

enum class CommonBannerHeightLocation { Bottom, Center, Top };

/// Whether a banner is showing, where, and how tall it is. The ads manager keeps the one record up to date.
struct BannerShowInfo {
    bool IsActive = false;
    CommonBannerHeightLocation HeightLocation = CommonBannerHeightLocation::Bottom;
    float Height = 0;  ///< In screen pixels; 0 while hidden.
    throng::Color Color;

    /// -1 at the bottom, 0 in the centre and 1 at the top.
    float Sign() const { return static_cast<float>(HeightLocation) - 1; }
    float SignedHeight() const { return Height * Sign(); }
    /// The screen edge at which the banner lies, measured from the screen's centre.
    float AnchoredYPosition() const;
    /// With a direction of -1 takes the banner's height off the rectangle on the banner's side; with 1 gives it back.
    Rect ResizeRect(Rect rect, float direction) const;
};

}  // namespace throng
