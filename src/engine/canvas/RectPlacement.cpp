/*
 * Converts between the ways of saying where a rect lies in its parent: a named preset, the sparse
 * form used in data, and the full placement that a RectTransform works with. Resolving starts from
 * the preset, lets explicit anchors and pivot override it, and then settles size and position for
 * each axis, depending on whether its two anchors differ. The way back writes out all five values
 * and leaves the margins at zero.
 */
#include "engine/canvas/RectPlacement.h"

#include "engine/data/Fields.h"

namespace throng {

Vector2 PointOf(Alignment alignment) {
    // Alignments run in rows of three from the top left: BottomRight is 8, which gives (2, 0) *
    // 0.5 = (1, 0).
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) * 0.5f;
}

namespace {

RectPlacement AnchoredAt(Alignment place, glm::bvec2 stretches = {false, false}) {
    const Vector2 point = PointOf(place);
    RectPlacement placement{.AnchorMin = point, .AnchorMax = point, .Pivot = point};
    for (const int axis : {HorizontalAxis, VerticalAxis}) {
        // An axis that does not stretch keeps both anchors on the point, and the default size.
        if (stretches[axis]) {
            placement.AnchorMin[axis] = 0;
            placement.AnchorMax[axis] = 1;
            placement.SizeDelta[axis] = 0;
        }
    }
    return placement;
}

}  // namespace

RectPlacement RectPlacement::Of(AnchorPreset preset) {
    switch (preset) {
    case AnchorPreset::Stretch: return AnchoredAt(Alignment::Center, {true, true});
    case AnchorPreset::StretchX: return AnchoredAt(Alignment::Center, {true, false});
    case AnchorPreset::StretchY: return AnchoredAt(Alignment::Center, {false, true});
    case AnchorPreset::StretchTop: return AnchoredAt(Alignment::Top, {true, false});
    case AnchorPreset::StretchBottom: return AnchoredAt(Alignment::Bottom, {true, false});
    case AnchorPreset::StretchLeft: return AnchoredAt(Alignment::Left, {false, true});
    case AnchorPreset::StretchRight: return AnchoredAt(Alignment::Right, {false, true});
    default: return AnchoredAt(static_cast<Alignment>(preset));  // The first nine are those of Alignment.
    }
}

Vector2 RectPlacement::AnchorPointIn(const Rect& area) const {
    // In an area from 0 to 200 with anchors 0 and 1 and pivot 0.5, this is 100. When the anchors
    // are equal, the pivot plays no part.
    return area.Min + area.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

void AuthoredPlacement::Describe(Fields& fields) {
    fields("anchor", Anchor);
    fields("anchorMin", AnchorMin);
    fields("anchorMax", AnchorMax);
    fields("pivot", Pivot);
    fields("position", Position);
    fields("size", Size);
    fields("margins", Insets);
}

RectPlacement AuthoredPlacement::Resolve() const {
    const RectPlacement preset = RectPlacement::Of(Anchor);
    RectPlacement placement{.AnchorMin = AnchorMin.value_or(preset.AnchorMin),
                            .AnchorMax = AnchorMax.value_or(preset.AnchorMax),
                            .Pivot = Pivot.value_or(preset.Pivot),
                            .Position = Position};
    // Margins replace the size, which is often one that a template had before it was stretched.
    const Vector2 stretchedDelta = Insets == Margins{} ? Size.value_or(Vector2(0)) : -Insets.Total();
    for (const int axis : {HorizontalAxis, VerticalAxis}) {
        if (placement.IsStretched(axis)) {
            placement.SizeDelta[axis] = stretchedDelta[axis];
            // Margins of 10 left and 30 right with pivot 0.5 give a delta of -40 and a shift of 10
            // - 40 * 0.5 = -10, which leaves just those gaps.
            placement.Position[axis] += Insets.Min()[axis] - Insets.Total()[axis] * placement.Pivot[axis];
        } else if (Size) {
            placement.SizeDelta[axis] = (*Size)[axis];
        }
    }
    return placement;
}

AuthoredPlacement AuthoredPlacement::From(const RectPlacement& placement) {
    return {.AnchorMin = placement.AnchorMin,
            .AnchorMax = placement.AnchorMax,
            .Pivot = placement.Pivot,
            .Position = placement.Position,
            .Size = placement.SizeDelta};
}

void FieldCodec<Margins>::Read(Margins& margins, const DataNode& node, ReadContext& context) {
    const auto sides = FromData<Vector4>(node, context);
    margins = {sides.x, sides.y, sides.z, sides.w};
}

}  // namespace throng
