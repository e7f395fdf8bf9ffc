#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/OverlayList.h"

#include <span>
#include <vector>

namespace throng {

/// Which way a partly filled image grows. The round ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// How a picture is spread over a rectangle.
struct ImageShape {
    Rect Area;
    // The widths of the bottom left and top right borders, in the area's units and as shares of the picture.
    Vector2 BorderMin;
    Vector2 BorderMax;
    Vector2 UvBorderMin;
    Vector2 UvBorderMax;
    FillMethod Method = FillMethod::LeftToRight;
    float FillAmount = 1;
};

/// Turns an image's shape into triangles, reusing its memory.
class ImageMesh {
public:
    /// The result lasts until the next call.
    std::span<const OverlayVertex> Build(ImageShape shape, const Matrix4& localToWorld, Color color);

private:
    /// Keeps the side that the normal points to.
    struct Cut {
        Vector2 Point;
        Vector2 Normal;
    };

    void AddStraightFill(ImageShape shape);
    void AddRoundFill(const ImageShape& shape);
    void AddSlices(const ImageShape& shape, std::span<const Cut> cuts);
    void AddPatch(const Rect& area, const Rect& uv, std::span<const Cut> cuts);
    void CutPolygon(const Cut& cut);

    std::vector<OverlayVertex> _triangles;
    std::vector<OverlayVertex> _polygon;
    std::vector<OverlayVertex> _uncut;
};

}  // namespace throng
