/*
 * Content is moved inside a view by drags, the wheel, scrollbars or code, and coasts or springs
 * back when let go. Drags, the wheel and coasting work out a wanted position, correct it at the
 * edges, and apply it through MoveContent; a normalized position is written directly. The bounds
 * of view and content are cached in the view's space, so UpdateBounds has to run before they are
 * read. LateUpdate compares them with the remembered state to refresh the scrollbars and raise
 * OnValueChanged.
 */
#include "framework/ui/scroll/CustomScrollRect.h"

#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace throng {

namespace {

constexpr std::array Axes{CustomScrollRect::AxisX, CustomScrollRect::AxisY};

// Content that exceeds the view by no more than this counts as fitting.
constexpr float LengthTolerance = 0.01f;
constexpr float MinSquaredMove = 1e-10f;
constexpr float RubberStiffness = 0.55f;
constexpr float RestingSpeed = 1;
constexpr float VelocityTrackingRate = 10;  ///< Per second.

/// How far the content gives when it is pulled past an edge: ever less, and never a whole view.
float RubberStretch(float overshoot, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // In a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and a pull of 1000
    // only about 84.6.
    return std::copysign((1 - 1 / (std::abs(overshoot) * RubberStiffness / viewSize + 1)) * viewSize, overshoot);
}

Bounds BoundsIn(const RectTransform& space, const RectTransform& rect) {
    const std::array corners = rect.WorldCorners();
    const Vector3 first = space.Object().InverseTransformPoint(corners.front());
    // Starts from a real corner, not from zero, which would stretch the box to the origin. Taking
    // every corner keeps the box right for rotated content.
    Bounds bounds{first, first};
    for (const Vector3& corner : corners)
        bounds.Include(space.Object().InverseTransformPoint(corner));
    return bounds;
}

}  // namespace

void CustomScrollRect::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("content", _content);
    fields("viewport", _viewport);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("movementType", _movementType);
    fields("elasticity", _elasticity);
    fields("inertia", _inertia);
    fields("decelerationRate", _decelerationRate);
    fields("scrollSensitivity", _scrollSensitivity);
    fields("horizontalScrollbar", _scrollbars[AxisX].Bar);
    fields("horizontalScrollbarVisibility", _scrollbars[AxisX].Visibility);
    fields("horizontalScrollbarSpacing", _scrollbars[AxisX].Spacing);
    fields("verticalScrollbar", _scrollbars[AxisY].Bar);
    fields("verticalScrollbarVisibility", _scrollbars[AxisY].Visibility);
    fields("verticalScrollbarSpacing", _scrollbars[AxisY].Spacing);
    fields("flexibleWidth", _flexibleWidth);
    fields("fullScreenScroll", _fullScreenScroll);
    fields("hackHorizontalArea", _hackHorizontalArea);
}

void CustomScrollRect::SetViewport(Ref<RectTransform> viewport) {
    _viewport = viewport;
    MarkLayoutDirty();
}

void CustomScrollRect::SetScrollbar(int axis, const AttachedScrollbar& scrollbar) {
    // The old bar is released before it is replaced, or it would go on moving the content.
    ListenToScrollbars(false);
    _scrollbars.at(axis) = scrollbar;
    ListenToScrollbars(IsActiveAndEnabled());
    Layout::RegisterForRebuild(this);
    MarkLayoutDirty();
}

void CustomScrollRect::SetIsDragging(bool isDragging) {
    if (isDragging == _isDragging)
        return;
    _isDragging = isDragging;
    EventDragStateChanged.Raise(isDragging);
}

int CustomScrollRect::GetScrollHorizontalDirection() const {
    const float x = _content->AnchoredPosition().x;
    // The difference of the two comparisons is 1 after a move to the right, -1 after one to the
    // left, and 0 with no move.
    return (x > _xBeforeLastMove) - (x < _xBeforeLastMove);
}

void CustomScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const int axis : Axes)
        SetNormalizedAlong(axis, position[axis]);
}

float CustomScrollRect::GetNormalizeFromLocal(float localPosition, int axis) {
    // This call also refreshes the bounds that HiddenLength reads next. With a start of 0 and 200
    // hidden, a local position of -50 gives 0.25.
    const float start = GetLocalFromNormalize(0, axis);
    const float hidden = HiddenLength(axis);
    return hidden > LengthTolerance ? (start - localPosition) / hidden : 0;
}

float CustomScrollRect::GetLocalFromNormalize(float normalizePozition, int axis) {
    if (axis < 0 || axis >= Vector3::length())
        throw std::out_of_range("Invalid Vector3 index!");
    UpdateBounds();
    // Where the content's lower edge should lie: with a view from 0 to 100 and content 300 long,
    // 0.25 puts it at -50. The return line shifts the present position by the distance to there.
    const float contentMin = _viewBounds.Min[axis] - normalizePozition * HiddenLength(axis);
    return _content->Object().LocalPosition()[axis] + contentMin - _contentBounds.Min[axis];
}

float CustomScrollRect::ClampLocalPosition(float localPosition) {
    // Has to come first, since it refreshes the bounds that IsScrollingNeeded reads.
    const float normalized = Clamp01(GetNormalizeFromLocal(localPosition, AxisX));
    return IsScrollingNeeded(AxisX) ? GetLocalFromNormalize(normalized, AxisX) : 0;
}

void CustomScrollRect::OnBeginDrag(PointerEventData& pointer) {
    // One pointer drags at a time; a second finger is ignored until the first lets go.
    if (!IsWorking() || _isDragging)
        return;
    _currentPointerId = pointer.PointerId;
    UpdateBounds();
    _cursorAtDragStart = ViewRect().ScreenToLocal(pointer.Position).value_or(Vector2(0));
    _contentAtDragStart = _content->AnchoredPosition();
    SetIsDragging(true);
    EventBeginDrag.Raise();
}

void CustomScrollRect::OnDrag(PointerEventData& pointer) {
    if (!IsWorking() || pointer.PointerId != _currentPointerId)
        return;
    const std::optional<Vector2> cursor = ViewRect().ScreenToLocal(pointer.Position);
    if (!cursor)
        return;

    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so that the rubber effect does
    // not build up from event to event.
    Vector2 position = _contentAtDragStart + *cursor - _cursorAtDragStart;
    const Vector2 correction = EdgeCorrection(position - _content->AnchoredPosition());
    position += correction;
    if (_movementType == MovementType::Elastic) {
        for (const int axis : Axes)
            position[axis] -= RubberStretch(correction[axis], _viewBounds.Size()[axis]);
    }
    MoveContent(position);
}

void CustomScrollRect::OnEndDrag(PointerEventData& pointer) {
    // The end is accepted even when the view no longer works, so that the dragging state cannot
    // stick.
    if (pointer.PointerId != _currentPointerId)
        return;
    SetIsDragging(false);
    EventEndDrag.Raise();
}

void CustomScrollRect::OnScroll(PointerEventData& pointer) {
    if (!_fullScreenScroll)
        ProcessScroll(pointer);
}

void CustomScrollRect::SetLayoutHorizontal() {
    if (!SharesRoomWithScrollbar(AxisX) && !SharesRoomWithScrollbar(AxisY))
        return;
    // Each bar narrows the view, which can make the other one necessary.
    InsetViewport({0, 0});
    // Take a view of 100 by 100, content of 110 by 95, and bars that need 10. The first two passes
    // find only the horizontal bar necessary, the third lowers the view to 90 and so calls for the
    // vertical one, and the fourth makes room for both.
    InsetViewport({ScrollbarRoom(AxisY), 0});
    InsetViewport({ScrollbarRoom(AxisY), ScrollbarRoom(AxisX)});
    InsetViewport({ScrollbarRoom(AxisY), ScrollbarRoom(AxisX)});
}

void CustomScrollRect::SetLayoutVertical() {
    UpdateBounds();
    for (const int axis : Axes) {
        const int other = 1 - axis;
        if (SharesRoomWithScrollbar(other) && _scrollbars[axis].Bar)
            _scrollbars[axis].Stretch(axis, ScrollbarRoom(other));
    }
}

void CustomScrollRect::Rebuild(LayoutStage stage) {
    if (stage != LayoutStage::PostLayout)
        return;
    UpdateBounds();
    UpdateScrollbars();
    // Remembered here, so that LateUpdate does not report a change that came from the layout
    // alone.
    RememberState();
    _hasRebuiltLayout = true;
}

void CustomScrollRect::OnEnable() {
    ListenToScrollbars(true);
    Layout::RegisterForRebuild(this);
    MarkLayoutDirty();
}

void CustomScrollRect::OnDisable() {
    ListenToScrollbars(false);
    // After the next enabling, positions wait for a new layout pass.
    _hasRebuiltLayout = false;
    StopMovement();
    MarkLayoutDirty();
}

void CustomScrollRect::Update() {
    if (_fullScreenScroll)
        FollowPrimaryPointer();
}

void CustomScrollRect::LateUpdate() {
    if (!_content)
        return;
    EnsureLayoutIsBuilt();
    UpdateBounds();
    for (const int axis : Axes)
        _scrollbars[axis].ShowIf(IsScrollingNeeded(axis));

    const float deltaTime = Time::UnscaledDelta();
    if (deltaTime > 0 && !_isDragging) {
        Coast(deltaTime);
    } else if (deltaTime > 0 && _inertia) {
        const Vector2 fingerVelocity = (_content->AnchoredPosition() - _previousPosition) / deltaTime;
        // At 0.02 seconds a frame, the velocity moves a fifth of the way to the finger's, so that
        // one jerky frame does not decide how the content coasts.
        _velocity = Lerp(_velocity, fingerVelocity, deltaTime * VelocityTrackingRate);
    }

    if (_viewBounds != _previousViewBounds || _contentBounds != _previousContentBounds ||
        _content->AnchoredPosition() != _previousPosition) {
        UpdateScrollbars();
        OnValueChanged.Raise(NormalizedPosition());
        RememberState();
    }
}

void CustomScrollRect::FollowPrimaryPointer() {
    const TouchScreen& screen = CurrentDevice().Touch();
    const Vector2 position = screen.PointerPosition();
    // Stored before any check, also with no finger down, so that a new touch does not start with a
    // jump from an old position.
    const Vector2 delta = std::exchange(_oldMousePos, position) - position;
    const Touch* finger = screen.Primary();
    if (!finger)
        return;

    // A drag begins only where the touch starts left of the limit: with a share of 0.5 and a
    // screen 1000 wide, at x below 500. After that it may go anywhere.
    if (!finger->IsDown())
        SetIsDragging(false);
    else if (finger->Phase == TouchPhase::Began && position.x < _hackHorizontalArea * CurrentDevice().Screen().Size.x)
        SetIsDragging(true);
    else if (finger->Phase != TouchPhase::Began && _isDragging)
        ScrollBy(delta);
}

void CustomScrollRect::ScrollBy(Vector2 wheel) {
    if (!IsWorking())
        return;
    EnsureLayoutIsBuilt();
    UpdateBounds();

    Vector2 delta = Vector2(wheel.x, -wheel.y) * _scrollSensitivity;
    // With just one axis enabled, the stronger component drives it: in a vertical view, (30, 10)
    // becomes (0, 30).
    if (_horizontal != _vertical) {
        const int axis = _horizontal ? AxisX : AxisY;
        if (std::abs(delta[1 - axis]) > std::abs(delta[axis]))
            delta[axis] = delta[1 - axis];
        delta[1 - axis] = 0;
    }
    // Only this mode stops at the edge here; an elastic view may pass it, and Coast brings it
    // back.
    if (_movementType == MovementType::Clamped)
        delta += EdgeCorrection(delta);
    MoveContent(_content->AnchoredPosition() + delta);
}

void CustomScrollRect::Coast(float deltaTime) {
    const Vector2 correction = EdgeCorrection({0, 0});
    const Vector2 start = _content->AnchoredPosition();
    Vector2 position = start;
    for (const int axis : Axes) {
        float& speed = _velocity[axis];
        if (_movementType == MovementType::Elastic && correction[axis] != 0) {
            // The speed is passed by reference and carried to the next frame, which keeps the
            // spring smooth.
            position[axis] = SmoothDamp(start[axis], start[axis] + correction[axis], speed, _elasticity, deltaTime);
            continue;
        }
        // The rate is the share of speed left after a second, whatever the frame rate: 0.25 over
        // half a second halves it.
        speed = _inertia ? speed * std::pow(_decelerationRate, deltaTime) : 0;
        if (std::abs(speed) < RestingSpeed)
            speed = 0;
        position[axis] += speed * deltaTime;
    }
    if (_movementType == MovementType::Clamped)
        position += EdgeCorrection(position - start);
    MoveContent(position);
}

void CustomScrollRect::MoveContent(Vector2 position) {
    const Vector2 current = _content->AnchoredPosition();
    for (const int axis : Axes) {
        if (!CanScroll(axis))
            position[axis] = current[axis];
    }
    // Tiny moves are dropped, so that resting content is not written each frame.
    if (glm::dot(position - current, position - current) < MinSquaredMove)
        return;
    _content->SetAnchoredPosition(position);
    UpdateBounds();
}

void CustomScrollRect::UpdateBounds() {
    const Rect view = ViewRect().GetRect();
    _viewBounds = {{view.Min, 0}, {view.Max, 0}};
    // While a popup springs open from nothing, no point can be brought into the view's space.
    if (!_content || glm::determinant(ViewRect().Object().LocalToWorld()) == 0) {
        // Equal bounds leave nothing hidden, so no scrolling or correction follows from them.
        _contentBounds = _viewBounds;
        return;
    }

    _contentBounds = BoundsIn(ViewRect(), *_content);
    for (const int axis : Axes) {
        // Short content is treated as if it filled the view, so that its free space is not taken
        // for a gap. With 60 in a view of 100 and a pivot of 1, the lower edge drops by 40 and the
        // upper one stays.
        const float shortfall = std::max(0.0f, -HiddenLength(axis));
        _contentBounds.Min[axis] -= shortfall * _content->Pivot()[axis];
        _contentBounds.Max[axis] += shortfall * (1 - _content->Pivot()[axis]);
    }
}

float CustomScrollRect::HiddenLength(int axis) const {
    return _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
}

bool CustomScrollRect::IsScrollingNeeded(int axis) const {
    return HiddenLength(axis) > LengthTolerance;
}

Vector2 CustomScrollRect::EdgeCorrection(Vector2 delta) const {
    Vector2 correction(0);
    if (_movementType == MovementType::Unrestricted)
        return correction;
    for (const int axis : Axes) {
        if (!CanScroll(axis))
            continue;
        // A positive gap is empty space inside the view. With a view from 0 to 100, content from
        // -50 to 150 and a delta of 70, the lower edge would land at 20, so the correction is -20.
        const float gapAtMin = _contentBounds.Min[axis] + delta[axis] - _viewBounds.Min[axis];
        const float gapAtMax = _viewBounds.Max[axis] - _contentBounds.Max[axis] - delta[axis];
        if (gapAtMin > 0)
            correction[axis] = -gapAtMin;
        else if (gapAtMax > 0)
            correction[axis] = gapAtMax;
    }
    return correction;
}

float CustomScrollRect::NormalizedAlong(int axis) {
    UpdateBounds();
    const float scrolled = _viewBounds.Min[axis] - _contentBounds.Min[axis];
    // Content that fits has no length to divide by, so the answer is one end or the other.
    if (!IsScrollingNeeded(axis))
        return scrolled > LengthTolerance ? 1 : 0;
    return scrolled / HiddenLength(axis);
}

void CustomScrollRect::SetNormalizedAlong(int axis, float position) {
    if (!_content)
        return;
    EnsureLayoutIsBuilt();
    // The position is not clamped: a value outside 0 to 1 puts the content past an edge.
    const float target = GetLocalFromNormalize(position, axis);
    Vector3 local = _content->Object().LocalPosition();
    if (std::abs(local[axis] - target) <= LengthTolerance)
        return;
    local[axis] = target;
    _content->Object().SetLocalPosition(local);
    // Otherwise the old speed would carry the content away from the place just set.
    _velocity[axis] = 0;
    UpdateBounds();
}

void CustomScrollRect::EnsureLayoutIsBuilt() {
    if (!_hasRebuiltLayout)
        Layout::RebuildQueued();
}

void CustomScrollRect::RememberState() {
    const Vector2 position = _content ? _content->AnchoredPosition() : Vector2(0);
    // Kept while the content rests, so that the direction of the last move can still be asked for.
    if (_content && !Approximately(position.x, _previousPosition.x))
        _xBeforeLastMove = _previousPosition.x;
    _previousPosition = position;
    _previousViewBounds = _viewBounds;
    _previousContentBounds = _contentBounds;
}

void CustomScrollRect::ListenToScrollbars(bool shouldListen) {
    const std::array<Action<float>, 2> handlers{Bind(this, &CustomScrollRect::SetHorizontalNormalizedPosition),
                                                Bind(this, &CustomScrollRect::SetVerticalNormalizedPosition)};
    for (const int axis : Axes) {
        const Ref<Scrollbar> bar = _scrollbars[axis].Bar;
        // Adding only once lets this run again for a bar that is already heard.
        if (bar && shouldListen)
            bar->OnValueChanged.AddUnique(handlers[axis]);
        else if (bar)
            bar->OnValueChanged -= handlers[axis];
    }
}

void CustomScrollRect::UpdateScrollbars() {
    const Vector2 overshoot = glm::abs(EdgeCorrection({0, 0}));
    for (const int axis : Axes) {
        const Ref<Scrollbar> bar = _scrollbars[axis].Bar;
        if (!bar)
            continue;
        const float length = _contentBounds.Size()[axis];
        // The handle shrinks while the content is past an edge: a view of 100 over 400 gives 0.25,
        // but 20 past the edge it is 80 / 400 = 0.2.
        bar->SetSize(length > 0 ? Clamp01((_viewBounds.Size()[axis] - overshoot[axis]) / length) : 1);
        // A notification would come back through SetNormalizedAlong and stop the coasting.
        bar->SetValueWithoutNotify(NormalizedAlong(axis));
    }
}

bool CustomScrollRect::SharesRoomWithScrollbar(int axis) const {
    const AttachedScrollbar& scrollbar = _scrollbars[axis];
    // Bar and viewport must both be direct children, since the room is cut from the viewport in
    // its parent's space.
    const auto isChild = [this](const Component& part) { return part.Object().Parent() == Ref(Object()); };
    return scrollbar.Bar && scrollbar.Visibility == ScrollbarVisibility::AutoHideAndExpandViewport &&
           isChild(*scrollbar.Bar) && isChild(ViewRect());
}

float CustomScrollRect::ScrollbarRoom(int axis) const {
    return SharesRoomWithScrollbar(axis) && IsScrollingNeeded(axis) ? _scrollbars[axis].Room(axis) : 0;
}

void CustomScrollRect::InsetViewport(Vector2 inset) {
    ViewRect().SetAnchors({0, 0}, {1, 1});
    // The vertical bar's room comes off the right side and the horizontal one's off the bottom.
    ViewRect().SetOffsets({0, inset.y}, {-inset.x, 0});
    // The content's size may depend on the view, and the next pass decides from it which bars are
    // needed.
    if (_content)
        Layout::ForceRebuild(*_content);
    UpdateBounds();
}

}  // namespace throng
