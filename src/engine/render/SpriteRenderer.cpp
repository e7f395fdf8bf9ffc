/*
 * Draws a picture as a grid of up to nine quads, so that its borders keep their size while the
 * middle stretches. Slicing is done in pixels, and the cells are then divided by _pixelsPerUnit to
 * get back to the object's units. Submit puts together a material of its own each time, so the
 * shared one is not changed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace throng {

namespace {

/// The edges of a nine-slice grid along one axis.
struct Slices {
    std::array<float, 4> Positions;
    std::array<float, 4> Uvs;
};

// Length 100, native length 50 and borders of 10 give positions -50, -40, 40, 50 and picture
// coordinates 0, 0.2, 0.8, 1.
Slices SliceAxis(float length, float nativeLength, float lowBorder, float highBorder) {
    const float borders = lowBorder + highBorder;
    // Borders that do not fit shrink in proportion: two of 10 in a length of 10 are halved, and
    // the middle gets no width. The second test prevents a division by 0 when a negative length
    // meets no borders.
    const float squeeze = borders > length && borders > 0 ? length / borders : 1;
    return {{-length / 2, -length / 2 + lowBorder * squeeze, length / 2 - highBorder * squeeze, length / 2},
            {0, lowBorder / nativeLength, 1 - highBorder / nativeLength, 1}};
}

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
    fields("pixelsPerUnit", _pixelsPerUnit);
    fields("alwaysOnTop", _isAlwaysOnTop);
    fields.Require(_pixelsPerUnit > 0, "pixelsPerUnit must be above 0", "pixelsPerUnit");
}

Vector2 SpriteRenderer::Size() const {
    // A size that was set wins. Otherwise a picture of 200 by 100 pixels at 100 pixels a unit
    // measures 2 by 1, and no picture gives a square of side 1.
    return _size.value_or(_sprite ? _sprite->Size() / _pixelsPerUnit : Vector2(1));
}

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds::Around({}, {Size(), 0}).Transformed(Object().LocalToWorld());
}

void SpriteRenderer::Submit(DrawList& list) {
    const Ref<Material> shared = SharedMaterial();
    // The base class's GetColor is called by name to get the material's colour; _color goes along
    // with each quad instead.
    Material material(shared ? shared->Style
                             : MaterialStyle{.Lighting = Shading::Unlit, .Blend = Blending::Transparent},
                      Renderer::GetColor());
    material.Style.IsAlwaysOnTop |= _isAlwaysOnTop;
    if (_sprite)
        material.Style.Picture = _sprite;

    // Without a set size the picture is not stretched, so no borders are needed and a single quad
    // is enough.
    const SpriteBorder border = _sprite && _size ? _sprite->Border() : SpriteBorder();
    const Vector2 native = _sprite ? _sprite->Size() : Vector2(1);
    const Vector2 pixels = Size() * _pixelsPerUnit;
    const Slices columns = SliceAxis(pixels.x, native.x, border.Left, border.Right);
    const Slices rows = SliceAxis(pixels.y, native.y, border.Bottom, border.Top);
    // The first two columns are the object's x and y axes in the world, scale included; times a
    // cell's width and height they give the quad's sides.
    const Matrix4& pose = Object().LocalToWorld();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{Vector2(columns.Positions[x], rows.Positions[y]) / _pixelsPerUnit,
                            Vector2(columns.Positions[x + 1], rows.Positions[y + 1]) / _pixelsPerUnit};
            // Skips the empty cells that zero borders or squeezed middles leave.
            if (cell.Width() > 0 && cell.Height() > 0)
                list.AddQuad(material, pose * Vector4(cell.Center(), 0, 1), pose[0] * cell.Width(),
                             pose[1] * cell.Height(), _color,
                             {{columns.Uvs[x], rows.Uvs[y]}, {columns.Uvs[x + 1], rows.Uvs[y + 1]}});
        }
    }
}

}  // namespace throng
