#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace throng {

/// The way in which a scrollbar's value grows.
enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A handle that slides along its parent's rect.
class Scrollbar : public Selectable, public IDragHandler {
public:
    Scrollbar() : Selectable(1) {}

    void Describe(Fields& fields) override;

    Event<float> OnValueChanged;

    /// 0 to 1; a scroll view may set it beyond while it is overstretched.
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track.
    float Size() const { return _size; }
    void SetSize(float size);

    void OnPointerDown(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;

private:
    void OnEnable() override { PlaceHandle(); }

    int SlideAxis() const;
    bool IsReversed() const;
    /// Shares of the track, from its left or bottom end.
    float HandleStart() const;
    std::optional<float> TrackPointAt(Vector2 screenPoint) const;
    void PlaceHandle();

    Ref<RectTransform> _handle;
    ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    float _grip = 0;  ///< How far from its start the finger holds the handle.
};

}  // namespace throng
