/*
 * Turns a picture's shape into a list of triangles in three stages. The borders are fitted first,
 * then the fill method chooses the half-plane cuts, and each cell of a three by three grid is
 * clipped by those cuts and split into triangles. All of this happens in the rect's local units;
 * the matrix and the tint are applied to the finished vertices at the end. The vertex buffers are
 * members, so their memory is reused from one image to the next.
 */
#include "engine/canvas/graphics/ImageMesh.h"

#include <algorithm>
#include <array>

namespace throng {

namespace {

/// Borders that do not fit shrink along both axes alike, so that round corners stay round.
void FitBorders(ImageShape& shape) {
    // With borders of 40 on the left and right of an area 60 wide, the scale is 60 / 80 = 0.75 and
    // each becomes 30. The top and bottom borders shrink by 0.75 too, even if they had room.
    const Vector2 borders = shape.BorderMin + shape.BorderMax;
    float scale = 1;
    for (const int axis : {0, 1}) {
        // An axis without borders sets no limit, and would divide by zero.
        if (borders[axis] > 0)
            scale = std::min(scale, shape.Area.Size()[axis] / borders[axis]);
    }
    shape.BorderMin *= scale;
    shape.BorderMax *= scale;
}

}  // namespace

std::span<const OverlayVertex> ImageMesh::Build(ImageShape shape, const Matrix4& localToWorld, Color color) {
    _triangles.clear();
    if (shape.FillAmount <= 0 || shape.Area.Width() <= 0 || shape.Area.Height() <= 0)
        return {};

    // This has to come before the straight fill, which may shorten the area to the sum of its
    // borders and relies on that sum being no longer than the area.
    FitBorders(shape);
    if (shape.FillAmount >= 1)
        AddSlices(shape, {});
    else if (shape.Method == FillMethod::Clockwise || shape.Method == FillMethod::CounterClockwise)
        AddRoundFill(shape);
    else
        AddStraightFill(shape);

    for (OverlayVertex& vertex : _triangles) {
        vertex.Position = localToWorld * Vector4(vertex.Position, 1);
        vertex.Tint = color;
    }
    return _triangles;
}

void ImageMesh::AddStraightFill(ImageShape shape) {
    const int axis = shape.Method == FillMethod::LeftToRight || shape.Method == FillMethod::RightToLeft ? 0 : 1;
    const bool growsUp = shape.Method == FillMethod::LeftToRight || shape.Method == FillMethod::BottomToTop;
    const float direction = growsUp ? 1 : -1;
    const float start = growsUp ? shape.Area.Min[axis] : shape.Area.Max[axis];
    const float length = shape.Area.Size()[axis] * shape.FillAmount;

    // A sliced bar is shortened, and cut only once its ends meet, so that it keeps its round tip.
    if (const float ends = shape.BorderMin[axis] + shape.BorderMax[axis]; ends > 0)
        (growsUp ? shape.Area.Max : shape.Area.Min)[axis] = start + direction * std::max(length, ends);

    // Take an area from 0 to 100 with borders of 10 that fills from the left. At 0.5 it is
    // shortened to 50 and the cut removes nothing. At 0.1 it stops shrinking at 20, and the cut at
    // 10 leaves just the left end. Without borders the area keeps its size and the cut does all
    // the work.
    Cut cut;
    cut.Point[axis] = start + direction * length;
    cut.Normal[axis] = -direction;
    AddSlices(shape, {&cut, 1});
}

void ImageMesh::AddRoundFill(const ImageShape& shape) {
    const float side = shape.Method == FillMethod::Clockwise ? 1 : -1;
    // Angles run from the top in the direction of the fill. This is the way in which a hand at
    // that angle moves on, so as a normal it keeps what the hand has yet to sweep, and negated
    // what it has already swept.
    const auto onward = [&](float angle) { return Vector2(side * std::cos(angle), -std::sin(angle)); };
    const Vector2 center = shape.Area.Center();
    const float end = 2 * Pi * shape.FillAmount;

    // Two cuts can leave at most half a turn.
    for (const float from : {0.0f, Pi}) {
        // A clockwise fill of 0.25 keeps the right half and then the upper half, which leaves the
        // top right quarter. At 0.75 the first pass adds the whole right half and the second the
        // lower left quarter.
        if (from < end)
            AddSlices(shape, std::array{Cut{center, onward(from)}, Cut{center, -onward(std::min(end, from + Pi))}});
    }
}

void ImageMesh::AddSlices(const ImageShape& shape, std::span<const Cut> cuts) {
    const Rect& area = shape.Area;
    // Four grid lines on each axis bound the nine cells. Lines and uvs are indexed alike, so each
    // cell shows its own part of the picture.
    const std::array lines{area.Min, area.Min + shape.BorderMin, area.Max - shape.BorderMax, area.Max};
    const std::array uvs{Vector2(0), shape.UvBorderMin, 1.0f - shape.UvBorderMax, Vector2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            AddPatch(cell(lines), cell(uvs), cuts);
        }
    }
}

void ImageMesh::AddPatch(const Rect& area, const Rect& uv, std::span<const Cut> cuts) {
    // Missing borders give cells without width or height, which are dropped here.
    if (area.Width() <= 0 || area.Height() <= 0)
        return;

    _polygon = {{{area.Min, 0}, uv.Min},
                {{area.Min.x, area.Max.y, 0}, {uv.Min.x, uv.Max.y}},
                {{area.Max, 0}, uv.Max},
                {{area.Max.x, area.Min.y, 0}, {uv.Max.x, uv.Min.y}}};
    for (const Cut& cut : cuts)
        CutPolygon(cut);
    // A fan from the first corner is enough, because a rectangle cut by straight lines stays
    // convex. If the cuts left nothing, the loop adds nothing.
    for (std::size_t i = 2; i < _polygon.size(); ++i)
        _triangles.insert(_triangles.end(), {_polygon[0], _polygon[i - 1], _polygon[i]});
}

void ImageMesh::CutPolygon(const Cut& cut) {
    const auto depthOf = [&](const OverlayVertex& vertex) {
        return glm::dot(Vector2(vertex.Position) - cut.Point, cut.Normal);
    };
    // Swapping keeps the memory of both buffers for the next cut.
    _uncut.swap(_polygon);
    _polygon.clear();
    for (std::size_t i = 0; i < _uncut.size(); ++i) {
        const OverlayVertex& from = _uncut[i];
        const OverlayVertex& to = _uncut[(i + 1) % _uncut.size()];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        if (fromDepth >= 0)
            _polygon.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // The signs differ here, so the divisor is not zero. Depths of 3 and -1 put the new
            // corner at 3 / 4 of the edge. The uv is cut at the same share, so the picture is
            // cropped and not squeezed.
            const float share = fromDepth / (fromDepth - toDepth);
            _polygon.push_back({Lerp(from.Position, to.Position, share), Lerp(from.Uv, to.Uv, share)});
        }
    }
}

}  // namespace throng
