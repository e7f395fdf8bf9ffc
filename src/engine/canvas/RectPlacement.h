#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace throng {

class Fields;

inline constexpr int HorizontalAxis = 0;
inline constexpr int VerticalAxis = 1;

/// One of nine places in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vector2 PointOf(Alignment alignment);

/// A usual choice of anchors with the pivot that suits it.
enum class AnchorPreset {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,
    StretchX,
    StretchY,
    StretchTop,
    StretchBottom,
    StretchLeft,
    StretchRight
};

/// Distances inwards from a rectangle's edges. In data: [left, top, right, bottom], or one number.
struct Margins {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    Vector2 Min() const { return {Left, Bottom}; }
    Vector2 Max() const { return {Right, Top}; }
    Vector2 Total() const { return Min() + Max(); }
    bool operator==(const Margins&) const = default;
};

/// Where a rect lies in its parent's.
struct RectPlacement {
    Vector2 AnchorMin{0.5f};
    Vector2 AnchorMax{0.5f};
    Vector2 Pivot{0.5f};
    Vector2 Position;        ///< Of the pivot, from the matching point between the anchors.
    Vector2 SizeDelta{100};  ///< What the size has over the distance between the anchors.

    /// Stretched axes fill the space between their anchors.
    static RectPlacement Of(AnchorPreset preset);
    /// What Position is measured from, in a parent with that rect.
    Vector2 AnchorPointIn(const Rect& area) const;
    bool IsStretched(int axis) const { return AnchorMin[axis] != AnchorMax[axis]; }
    bool operator==(const RectPlacement&) const = default;
};

/// A placement as data writes it: a preset, and whatever differs from it.
struct AuthoredPlacement {
    void Describe(Fields& fields);
    RectPlacement Resolve() const;
    static AuthoredPlacement From(const RectPlacement& placement);

    AnchorPreset Anchor = AnchorPreset::Center;
    std::optional<Vector2> AnchorMin;
    std::optional<Vector2> AnchorMax;
    std::optional<Vector2> Pivot;
    Vector2 Position;
    std::optional<Vector2> Size;
    Margins Insets;
};

class DataNode;
struct ReadContext;
template <class T>
struct FieldCodec;

template <>
struct FieldCodec<Margins> {
    static void Read(Margins& margins, const DataNode& node, ReadContext& context);
};

}  // namespace throng
