/*
 * Works a rect out from its placement and its parent's rect, and keeps the placement and the
 * object's position in step both ways. Reads go through CatchUp, which places the rect the first
 * time and afterwards only takes in a move of the object. Changes go through Apply, which writes
 * the rect and the position, passes a changed rect on to the children and tells components of a
 * new size. Whatever moves the object here must also refresh _lastLocalPosition, or the next read
 * would take it for an outside move.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiSpace.h"
#include "engine/canvas/layout/Layout.h"

namespace throng {

namespace {

constexpr float SmallestArea = 1e-10f;

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>())
        return *rect;
    // Adding the component can move the object to where the default placement puts it. The old
    // position is therefore restored, and a later read turns it into an anchored position.
    const Vector3 position = object.LocalPosition();
    RectTransform& added = *object.AddComponent<RectTransform>();
    object.SetLocalPosition(position);
    return added;
}

void RectTransform::Describe(Fields& fields) {
    Component::Describe(fields);
    // Once placed, the fields show the placement in force. Until then the authored values stay as
    // given, with their preset and margins.
    if (_isPlaced)
        _authored = AuthoredPlacement::From(Placement());
    _authored.Describe(fields);
}

void RectTransform::ListAnimatedProperties(AnimatedProperties& properties) {
    properties.Add("anchoredPosition", this, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    properties.Add("sizeDelta", this, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

void RectTransform::AfterFieldsSet() {
    _placement = _authored.Resolve();
    // Marks the present position as known, so that the next Place does not absorb it as a move and
    // override the placement just read.
    _lastLocalPosition = Object().LocalPosition();
    _isPlaced = false;
}

const RectPlacement& RectTransform::Placement() const {
    CatchUp();
    return _placement;
}

void RectTransform::SetPlacement(const RectPlacement& placement) {
    // Placement() takes in a pending move first, so the comparison is with where the object is
    // now.
    if (placement == Placement())
        return;
    _placement = placement;
    Apply();
}

void RectTransform::Change(Vector2 RectPlacement::* member, Vector2 value) {
    RectPlacement placement = Placement();
    placement.*member = value;
    SetPlacement(placement);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    RectPlacement placement = Placement();
    placement.AnchorMin = min;
    placement.AnchorMax = max;
    SetPlacement(placement);
}

Vector2 RectTransform::OffsetMin() const {
    // Position 0, size 100 and pivot 0.5 give -50 here and 50 for OffsetMax. SetOffsets goes the
    // other way: -50 + 100 * 0.5 = 0.
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vector2 RectTransform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    RectPlacement placement = Placement();
    placement.SizeDelta = max - min;
    placement.Position = min + placement.SizeDelta * placement.Pivot;
    SetPlacement(placement);
}

Rect RectTransform::GetRect() const {
    CatchUp();
    return _rect;
}

void RectTransform::SetSize(int axis, float size) {
    Vector2 delta = SizeDelta();
    // In a parent 400 wide with anchors 0 and 1, a size of 300 needs a delta of 300 - 400 = -100.
    delta[axis] = size - ParentArea().Size()[axis] * (AnchorMax() - AnchorMin())[axis];
    SetSizeDelta(delta);
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentArea() const {
    const Ref<RectTransform> parent = ParentRect();
    return parent ? parent->GetRect() : Rect();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const auto corner = [&](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    return {corner(rect.Min.x, rect.Min.y), corner(rect.Min.x, rect.Max.y), corner(rect.Max.x, rect.Max.y),
            corner(rect.Max.x, rect.Min.y)};
}

Rect RectTransform::ScreenRect() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    Bounds box{corners[0], corners[0]};
    for (const Vector3& corner : corners)
        box.Include(corner);
    return {UiSpace::WorldToScreen(box.Min), UiSpace::WorldToScreen(box.Max)};
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    // Placing can move the object, so it has to happen before the matrix is read.
    CatchUp();
    // The camera is orthographic and looks along z, so depth plays no part.
    const glm::mat2 axes(Object().LocalToWorld());
    // The determinant is the area that a unit square takes up on the screen plane; close to zero,
    // the matrix has no usable inverse.
    if (std::abs(glm::determinant(axes)) < SmallestArea)
        return std::nullopt;
    return glm::inverse(axes) * Vector2(UiSpace::ScreenToWorld(screenPoint) - Object().Position());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> point = ScreenToLocal(screenPoint);
    // Reading _rect directly is fine here, because ScreenToLocal has just caught up.
    return point && _rect.Contains(*point);
}

void RectTransform::OnCreate() {
    Place();
}

void RectTransform::OnParentChanged() {
    Place();
}

void RectTransform::OnWorldPoseKept() {
    if (!_isPlaced || _fillsScreen)
        return;
    _lastLocalPosition = Object().LocalPosition();
    // Measured from the parent's area as it is now, not from the stored anchor point, so the
    // object stays where it is and only its anchored position changes.
    _placement.Position = _lastLocalPosition - _placement.AnchorPointIn(ParentArea());
}

void RectTransform::OnChildrenChanged() {
    // An inactive newcomer gets no callback of its own, but its position may be read.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const Ref<RectTransform> child = Object().Child(i).GetComponent<RectTransform>();
            child && !child->_isPlaced)
            child->Place();
    }
}

void RectTransform::CatchUp() const {
    // Nothing that a caller can see changes: the placement is only brought in line with the object.
    auto& self = const_cast<RectTransform&>(*this);
    if (_isPlaced)
        self.AbsorbMove();
    else
        self.Place();
}

void RectTransform::AbsorbMove() {
    const Vector2 local = Object().LocalPosition();
    if (local == _lastLocalPosition || _fillsScreen)
        return;
    _placement.Position = local - _anchorPoint;
    _lastLocalPosition = local;
}

void RectTransform::Place() {
    // AbsorbMove measures from the anchor point, so an unplaced rect needs one first. A placed
    // rect keeps the old one until Apply, so a change of the parent is not mistaken for a move:
    // with anchor point 100, an object moved to 130 gets position 30, and a new anchor point of
    // 150 then puts it at 180.
    if (!_isPlaced)
        _anchorPoint = _placement.AnchorPointIn(ParentArea());
    AbsorbMove();
    Apply();
}

void RectTransform::Apply() {
    const Rect area = ParentArea();
    const Rect before = _rect;
    // Set before the children are placed, since they ask for this rect, and an unplaced one would
    // start placing itself again without end.
    const bool wasPlaced = std::exchange(_isPlaced, true);

    const Ref<Canvas> canvas = GetComponent<Canvas>();
    _fillsScreen = canvas && canvas->IsRoot();
    if (_fillsScreen)
        FillScreen();
    else
        FitIn(area);
    // Must come before PlaceChildren: a child's request for this rect would otherwise absorb the
    // new position as a move.
    _lastLocalPosition = Object().LocalPosition();

    if (!wasPlaced || _rect != before)
        PlaceChildren();
    // The first placing announces nothing, nor does a new pivot that shifts the rect but keeps its
    // size.
    if (wasPlaced && _rect.Size() != before.Size())
        AnnounceSize();
}

void RectTransform::FillScreen() {
    // The placement is ignored: a screen of 1000 by 600 gives a rect from (-500, -300) to (500,
    // 300).
    const Vector2 half = UiSpace::Size() * 0.5f;
    _rect = {-half, half};
    if (Object().Position() != Vector3() || Object().Rotation() != Quaternion())
        Object().SetPositionAndRotation({}, {});
}

void RectTransform::FitIn(const Rect& area) {
    const Vector2 size = area.Size() * (_placement.AnchorMax - _placement.AnchorMin) + _placement.SizeDelta;
    // The pivot is the origin, so a size of 100 with pivot 0.25 reaches from -25 to 75.
    _rect = {-size * _placement.Pivot, size * (1.0f - _placement.Pivot)};
    _anchorPoint = _placement.AnchorPointIn(area);
    // A placement has no depth, so the object's own z is kept.
    Object().SetLocalPosition({_anchorPoint + _placement.Position, Object().LocalPosition().z});
}

void RectTransform::PlaceChildren() {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const Ref<RectTransform> child = Object().Child(i).GetComponent<RectTransform>())
            child->Place();
    }
}

void RectTransform::AnnounceSize() {
    Layout::MarkForRebuild(*this);
    // Goes by index and reads the count anew each time, since a listener may change the list
    // during the walk.
    for (std::size_t i = 0; i < Object().Components().size(); ++i) {
        auto* listener = dynamic_cast<UiComponent*>(Object().Components()[i].get());
        if (listener && listener->IsCreated())
            RunGuarded(Object(), [&] { listener->OnRectSizeChanged(); });
    }
}

}  // namespace throng
