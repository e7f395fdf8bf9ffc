#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/UiComponent.h"
#include "engine/canvas/input/PointerEvents.h"
#include "engine/canvas/layout/Layout.h"
#include "framework/ui/scroll/AttachedScrollbar.h"

#include <array>
#include <limits>

namespace throng {

/// What happens at the content's edges: nothing, a rubber band or a hard stop.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// A view onto a larger rect that one finger drags and flings. It runs on real time.
class CustomScrollRect : public UiComponent,
                         public IDragHandler,
                         public IScrollHandler,
                         public ILayoutElement,
                         public ILayoutGroup,
                         public ILayoutListener {
public:
    static constexpr int AxisX = HorizontalAxis;
    static constexpr int AxisY = VerticalAxis;

    Event<> EventBeginDrag;
    /// Comes whenever the finger of the last drag ends a drag, even if this view was no longer following it.
    Event<> EventEndDrag;
    Event<bool> EventDragStateChanged;
    /// The normalized position, in each frame in which the content or the view has changed.
    Event<Vector2> OnValueChanged;

    void Describe(Fields& fields) override;

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    Ref<RectTransform> Viewport() const { return _viewport; }
    void SetViewport(Ref<RectTransform> viewport);
    /// The viewport or, without one, the view's own rect.
    RectTransform& ViewRect() const { return _viewport ? *_viewport : GetRectTransform(); }
    const Bounds& ViewBounds() const { return _viewBounds; }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool canScroll) { _horizontal = canScroll; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool canScroll) { _vertical = canScroll; }
    bool CanScroll(int axis) const { return axis == AxisX ? _horizontal : _vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool hasInertia) { _inertia = hasInertia; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float weight) { _flexibleWidth = weight; }
    const AttachedScrollbar& GetScrollbar(int axis) const { return _scrollbars.at(axis); }
    void SetScrollbar(int axis, const AttachedScrollbar& scrollbar);

    bool IsDragging() const { return _isDragging; }
    void SetIsDragging(bool isDragging);
    /// In the content's units a second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vector2(0); }
    /// 1 if the content last moved right, -1 if left, and 0 if it has not moved.
    int GetScrollHorizontalDirection() const;

    // 0 shows the content's left or bottom end, and 1 the other.
    Vector2 NormalizedPosition() { return {NormalizedAlong(AxisX), NormalizedAlong(AxisY)}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedAlong(AxisX); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(AxisX, position); }
    float VerticalNormalizedPosition() { return NormalizedAlong(AxisY); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(AxisY, position); }

    // Between the content's local position and the normalized position that it gives. Both throw for a bad axis.
    float GetNormalizeFromLocal(float localPosition, int axis);
    float GetLocalFromNormalize(float normalizePozition, int axis);
    /// The nearest local x that shows nothing beyond the content's edges; 0 when all of the content fits.
    float ClampLocalPosition(float localPosition);

    void OnInitializePotentialDrag(PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void OnScroll(PointerEventData& pointer) override;
    void ProcessScroll(const PointerEventData& pointer) { ScrollBy(pointer.ScrollDelta); }

    LayoutSize MeasureLayout(int axis) override { return {.Flexible = axis == AxisX ? _flexibleWidth : -1}; }
    int LayoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void Rebuild(LayoutStage stage) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectSizeChanged() override { MarkLayoutDirty(); }
    void Update() override;
    void LateUpdate() override;

    bool IsWorking() const { return IsActiveAndEnabled() && _content; }
    void FollowPrimaryPointer();
    void ScrollBy(Vector2 wheel);
    void Coast(float deltaTime);
    void MoveContent(Vector2 position);

    void UpdateBounds();
    float HiddenLength(int axis) const;
    bool IsScrollingNeeded(int axis) const;
    /// What would bring the content back to the view's edges, were it first moved by `delta`.
    Vector2 EdgeCorrection(Vector2 delta) const;
    float NormalizedAlong(int axis);
    void SetNormalizedAlong(int axis, float position);

    void EnsureLayoutIsBuilt();
    void RememberState();
    void ListenToScrollbars(bool shouldListen);
    void UpdateScrollbars();
    bool SharesRoomWithScrollbar(int axis) const;
    float ScrollbarRoom(int axis) const;
    void InsetViewport(Vector2 inset);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;  ///< The smoothing time of the spring back, in seconds.
    bool _inertia = true;
    float _decelerationRate = 0.135f;  ///< The share of the speed that is left after a second.
    float _scrollSensitivity = 1;
    std::array<AttachedScrollbar, 2> _scrollbars;
    float _flexibleWidth = -1;
    bool _fullScreenScroll = false;     ///< The primary finger scrolls it from anywhere, in place of the wheel.
    float _hackHorizontalArea = 0.33f;  ///< The share of the screen, from the left, in which such a scroll can start.

    // Both are in the view's space, and the content's is at least as large as the view's.
    Bounds _viewBounds{};
    Bounds _contentBounds{};
    Vector2 _velocity{0};
    bool _hasRebuiltLayout = false;

    bool _isDragging = false;
    int _currentPointerId = std::numeric_limits<int>::max();
    Vector2 _cursorAtDragStart{0};
    Vector2 _contentAtDragStart{0};
    Vector2 _oldMousePos{0};

    Vector2 _previousPosition{0};
    Bounds _previousViewBounds{};
    Bounds _previousContentBounds{};
    float _xBeforeLastMove = 0;
};

}  // namespace throng
