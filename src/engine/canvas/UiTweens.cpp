/*
 * Builds tweens for interface properties from a getter, a setter and an end value, all handed to
 * Tweens::To. Properties that have their own accessors go through one template, and single axes of
 * a position go through a helper that writes one coordinate. The tweens of a rect are then given
 * its object as target in place of the component.
 */
#include "engine/canvas/UiTweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"

namespace throng {

namespace {

// T is deduced from the getter, the setter and the end value together, so the three must agree
// exactly on the type. The lambdas hold the Ref and the member pointers by value, because they run
// long after this call has returned.
template <class Owner, class T>
Tween TweenProperty(Ref<Owner> owner, T (Owner::*get)() const, void (Owner::*set)(T), T end, float duration) {
    return Tweens::To(
        *owner, [owner, get] { return (*owner.*get)(); }, [owner, set](T value) { (*owner.*set)(value); }, end,
        duration);
}

Tween MoveAlong(Ref<RectTransform> rect, int axis, float end, float duration) {
    const auto set = [rect, axis](float value) {
        // The position is read again at every step and only one coordinate is replaced. Tweens of
        // x and y can therefore run on the same rect at once without undoing each other.
        Vector2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return Tweens::To(
               *rect, [rect, axis] { return rect->AnchoredPosition()[axis]; }, set, end, duration)
        .SetTarget(rect->Object());
}

}  // namespace

Tween Tweens::Fade(Ref<CanvasGroup> group, float alpha, float duration) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Tweens::Fade(Ref<Graphic> graphic, float alpha, float duration) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tweens::Tint(Ref<Graphic> graphic, Color color, float duration) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Tweens::Fill(Ref<Image> image, float amount, float duration) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween Tweens::Resize(Ref<RectTransform> rect, Vector2 sizeDelta, float duration) {
    return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, duration)
        .SetTarget(rect->Object());
}

Tween Tweens::AnchoredMove(Ref<RectTransform> rect, Vector2 end, float duration) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration)
        .SetTarget(rect->Object());
}

Tween Tweens::AnchoredMoveX(Ref<RectTransform> rect, float end, float duration) {
    return MoveAlong(rect, HorizontalAxis, end, duration);
}

Tween Tweens::AnchoredMoveY(Ref<RectTransform> rect, float end, float duration) {
    return MoveAlong(rect, VerticalAxis, end, duration);
}

}  // namespace throng
