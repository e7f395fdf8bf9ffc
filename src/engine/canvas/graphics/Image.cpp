/*
 * Describes a picture as an ImageShape and lets the shared ImageMesh turn it into triangles for
 * the overlay list. The sprite supplies the native size and the borders; these decide the size
 * that layout asks for, the slicing and the area that is covered.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

namespace throng {

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("preserveAspect", _preserveAspect);
    fields("borderScale", _borderScale);
    fields("fillMethod", _fillMethod);
    fields("fillAmount", _fillAmount);
    fields.Require(_borderScale >= 0, "borderScale may not be negative", "borderScale");
}

void Image::ListAnimatedProperties(AnimatedProperties& properties) {
    Graphic::ListAnimatedProperties(properties);
    properties.Add("fillAmount", this, &Image::FillAmount, &Image::SetFillAmount);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    // Setting the same sprite again costs no layout pass. A new one may change the preferred size,
    // so the layout is queued.
    if (sprite == _sprite)
        return;
    _sprite = sprite;
    MarkLayoutDirty();
}

Vector2 Image::NativeSize() const {
    return _sprite ? _sprite->Size() : Vector2();
}

void Image::SetNativeSize() {
    if (!_sprite)
        return;
    for (const int axis : {HorizontalAxis, VerticalAxis})
        GetRectTransform().SetSize(axis, NativeSize()[axis]);
}

LayoutSize Image::MeasureLayout(int axis) {
    // A sliced picture is a background that takes whatever size its contents need.
    return {.Min = 0, .Preferred = _sprite && _sprite->HasBorder() ? 0 : NativeSize()[axis]};
}

void Image::Draw(OverlayList& list, const Matrix4& localToWorld, Color color) {
    // Without a sprite the borders stay zero, and the shape is one plain rectangle.
    ImageShape shape{.Area = PictureArea(), .Method = _fillMethod, .FillAmount = _fillAmount};
    if (_sprite) {
        const SpriteBorder& border = _sprite->Border();
        const Vector2 min{border.Left, border.Bottom};
        const Vector2 max{border.Right, border.Top};
        shape.BorderMin = min * _borderScale;
        shape.BorderMax = max * _borderScale;
        // The shares come from the unscaled border: 10 units of a 100 unit sprite are 0.1 of the
        // picture, however thick _borderScale draws them.
        shape.UvBorderMin = min / NativeSize();
        shape.UvBorderMax = max / NativeSize();
    }
    // The built vertices live in the mesh's own buffer until its next Build, so they are passed on
    // at once.
    list.AddTriangles(_sprite.Get(), EngineState<ImageMesh>().Build(shape, localToWorld, color));
}

Rect Image::PictureArea() const {
    const RectTransform& transform = GetRectTransform();
    if (!_preserveAspect || !_sprite)
        return transform.GetRect();
    // The smaller scale lets the whole picture fit, centred. A 100 x 50 sprite in a 200 x 200 rect
    // has scales 2 and 4, and is drawn at 200 x 100.
    const Vector2 scales = transform.Size() / NativeSize();
    const Vector2 size = NativeSize() * std::min(scales.x, scales.y);
    const Vector2 center = transform.GetRect().Center();
    return {center - size * 0.5f, center + size * 0.5f};
}

}  // namespace throng
