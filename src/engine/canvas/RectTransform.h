#pragma once

#include "engine/animation/Animatable.h"
#include "engine/base/Geometry.h"
#include "engine/canvas/RectPlacement.h"
#include "engine/scene/Component.h"

#include <array>

namespace throng {

/// Gives its object a rectangle that is anchored in the parent's. The object's position is the pivot's: moving the
/// object changes the anchored position, and the other way round. All of it works on inactive objects.
class RectTransform final : public Component, public Animatable {
public:
    /// The object's rect, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;
    void ListAnimatedProperties(AnimatedProperties& properties) override;
    void AfterFieldsSet() override;

    const RectPlacement& Placement() const;
    void SetPlacement(const RectPlacement& placement);

    // Each setter keeps the other four values.
    Vector2 AnchorMin() const { return Placement().AnchorMin; }
    Vector2 AnchorMax() const { return Placement().AnchorMax; }
    Vector2 Pivot() const { return Placement().Pivot; }
    Vector2 AnchoredPosition() const { return Placement().Position; }
    Vector2 SizeDelta() const { return Placement().SizeDelta; }
    void SetAnchorMin(Vector2 anchor) { Change(&RectPlacement::AnchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Change(&RectPlacement::AnchorMax, anchor); }
    void SetPivot(Vector2 pivot) { Change(&RectPlacement::Pivot, pivot); }
    void SetAnchoredPosition(Vector2 position) { Change(&RectPlacement::Position, position); }
    void SetSizeDelta(Vector2 size) { Change(&RectPlacement::SizeDelta, size); }
    void SetAnchors(Vector2 min, Vector2 max);

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the object's own space, whose origin is the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    /// Sets the size itself along an axis, whatever the anchors are.
    void SetSize(int axis, float size);

    /// Null when the parent has none.
    Ref<RectTransform> ParentRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box around the corners, in logical pixels.
    Rect ScreenRect() const;
    /// Nothing when the rect is seen edge-on or is scaled to nothing.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// Works the rect out again from its parent's, or from the screen for a root canvas.
    void Place();

private:
    void OnCreate() override;
    void OnParentChanged() override;
    void OnWorldPoseKept() override;
    void OnChildrenChanged() override;

    void Change(Vector2 RectPlacement::* member, Vector2 value);
    void CatchUp() const;
    void AbsorbMove();
    void Apply();
    void FillScreen();
    void FitIn(const Rect& area);
    void PlaceChildren();
    void AnnounceSize();
    Rect ParentArea() const;

    AuthoredPlacement _authored;
    RectPlacement _placement;
    Rect _rect;
    Vector2 _anchorPoint;        ///< What the anchored position is measured from, in the parent's space.
    Vector2 _lastLocalPosition;  ///< Any other local position means that the object has been moved since.
    bool _isPlaced = false;
    bool _fillsScreen = false;
};

}  // namespace throng
