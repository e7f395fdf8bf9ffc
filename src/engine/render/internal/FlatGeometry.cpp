/*
 * Builds triangle lists for texts and for the sky. AppendText lays up to three coats over each
 * other, shadow, outline and fill, and AppendCoat turns each into quads for the glyphs and their
 * strike bars. AppendSky covers the view with a grid coloured by direction. Text vertices are in
 * world space, while those of the sky are already in clip space.
 */
#include "engine/render/internal/FlatGeometry.h"

#include "engine/render/Environment.h"

namespace throng {

namespace {

// Stays below the spread, so that the edge in AppendCoat stays above 0: 0.5 - 0.85 / 2 = 0.075.
constexpr float MaxOutline = Font::Spread * 0.85f;
constexpr float StrikeThickness = 0.1f;
constexpr Vector2Int SkyCells{4, 24};
/// An orthographic camera has no angle of its own to see the sky under.
constexpr float OrthographicSkyHalfHeight = 0.6f;

void AppendQuad(const std::array<FlatVertex, 4>& corners, std::vector<FlatVertex>& vertices) {
    // Two triangles that share the diagonal from corner 0 to corner 2; the corners must go round
    // the quad in order.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        vertices.push_back(corners[corner]);
}

/// One coat of paint over a whole text. Lengths are in ems.
struct Coat {
    Color Tint;
    float Growth = 0;
    Vector2 Offset;
    bool TakesTagColors = false;
};

void AppendCoat(const TextLayout& layout, const Coat& coat, const Matrix4& pose, std::vector<FlatVertex>& vertices) {
    const Font& font = layout.GetFont();
    const float em = layout.FontSize();
    // The field value at which the shape ends. Growth lowers it from 0.5, so that the same glyph
    // image is drawn fatter.
    const float edge = 0.5f - coat.Growth / (2 * Font::Spread);
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const bool isTagged = coat.TakesTagColors && glyph.TagColor;
        // A tag's colour replaces the coat's, but the coat's alpha still fades it.
        const auto tint =
            PackedColor::From(isTagged ? glyph.TagColor->WithAlpha(glyph.TagColor->a * coat.Tint.a) : coat.Tint);
        const auto append = [&](const Rect& box, const Rect& texels) {
            const auto corner = [&](Vector2 share) {
                // Boxes and offsets are in ems, while the pen is already in the layout's units.
                const Vector2 local = glyph.Pen + (box.Min + box.Size() * share + coat.Offset) * em;
                return FlatVertex{pose[3] + pose[0] * local.x + pose[1] * local.y, texels.Min + texels.Size() * share,
                                  tint, edge};
            };
            AppendQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, vertices);
        };
        // Blanks have no image, but they can still be struck through below.
        if (const GlyphImage& image = font.ImageOf(glyph.Character); image.Box.Width() > 0)
            append(image.Box, image.Texels);
        if (glyph.IsStruck) {
            // Makes the bar as much fatter as the coat's glyphs, so that it gets an outline too.
            // It spans the whole advance, so the bars of neighbouring glyphs join into one line.
            const Vector2 reach(coat.Growth, coat.Growth + StrikeThickness / 2);
            const Vector2 start(0, font.CapHeight() / 2);
            append({start - reach, start + Vector2(glyph.Advance / em, 0) + reach},
                   {Font::SolidTexel(), Font::SolidTexel() + 1.0f});
        }
    }
}

Color SkyColorTowards(const Sky& sky, Vector3 direction) {
    // Rounding can push the normalised y just past 1, where the arcsine is not a number.
    const float elevation = glm::degrees(std::asin(Clamp(Normalized(direction).y, -1.0f, 1.0f)));
    const bool isAbove = elevation > 0;
    return Lerp(sky.Horizon, isAbove ? sky.Top : sky.Bottom,
                glm::smoothstep(0.0f, isAbove ? sky.TopAngle : sky.BottomAngle, std::abs(elevation)));
}

}  // namespace

void AppendText(const TextLayout& layout, const TextPaint& paint, const Matrix4& localToWorld,
                std::vector<FlatVertex>& vertices) {
    const float alpha = paint.Fill.a;
    if (alpha <= 0 || layout.FontSize() <= 0)
        return;
    // What lies under the fill fades sooner, or it would darken a text that is half gone.
    const auto underneath = [&](Color color) { return color.WithAlpha(color.a * alpha * alpha); };
    const float outline = Clamp(paint.OutlineWidth, 0.0f, MaxOutline);
    if (paint.Shadow.a > 0)
        AppendCoat(layout, {underneath(paint.Shadow), outline, paint.ShadowOffset}, localToWorld, vertices);
    if (outline > 0)
        AppendCoat(layout, {underneath(paint.Outline), outline}, localToWorld, vertices);
    AppendCoat(layout, {.Tint = paint.Fill, .TakesTagColors = true}, localToWorld, vertices);
}

void AppendSky(const Sky& sky, const CameraView& view, float aspect, std::vector<FlatVertex>& vertices) {
    // Half the view's extent at a distance of 1 along Forward, which the corners' directions are
    // built from.
    const Vector2 halfSize = Vector2(aspect, 1) * (view.IsOrthographic ? OrthographicSkyHalfHeight : view.HalfHeight);
    const auto corner = [&](int x, int y) {
        // Maps grid corners to -1 to 1: x = 0 gives -1 and x = 4 gives 1.
        const Vector2 clip = Vector2(x, y) / Vector2(SkyCells) * 2.0f - 1.0f;
        const Vector3 direction = view.Forward + view.Right * clip.x * halfSize.x + view.Up * clip.y * halfSize.y;
        return FlatVertex{.Position = {clip, 1},
                          .Tint = PackedColor::From(SkyColorTowards(sky, direction).WithAlpha(1))};
    };
    // Colours are worked out at the cells' corners alone. The sky changes with elevation, hence
    // many more rows than columns.
    for (int y = 0; y < SkyCells.y; ++y) {
        for (int x = 0; x < SkyCells.x; ++x)
            AppendQuad({corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)}, vertices);
    }
}

}  // namespace throng
