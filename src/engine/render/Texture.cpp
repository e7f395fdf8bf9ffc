/*
 * Keeps a picture as pixels or as SVG source and hands out bitmaps of it. For SVG, RasterScaleFor
 * rounds a wanted scale to a step, RasterizeAhead can start the work for that step on another
 * thread, and Rasterize takes the result if it is asked for exactly the same scale.
 */
#include "engine/render/Texture.h"

#include "engine/render/Mesh.h"
#include "engine/render/internal/PictureCodec.h"

namespace throng {

namespace {

constexpr float SmallestRasterSide = 32;
constexpr float LargestRasterSide = 2048;

}  // namespace

Color Bitmap::At(int x, int y) const {
    const std::size_t first = (static_cast<std::size_t>(y) * Size.x + x) * 4;
    return PackedColor{{Pixels.at(first), Pixels[first + 1], Pixels[first + 2], Pixels[first + 3]}}.Unpacked();
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    WritePng(*this, file);
}

// _size is declared before _bitmap, so it is read before the bitmap is moved from.
Texture::Texture(Bitmap bitmap) : _size(bitmap.Size), _bitmap(std::move(bitmap)) {}

Texture::Texture(std::string svg, Vector2 size) : _size(size), _svg(std::move(svg)) {}

Bitmap Texture::Rasterize(float scale) const {
    if (!IsScalable())
        return _bitmap;
    // Waits if the work is still running, and empties the slot so that other work can start.
    if (_ahead.valid() && scale == _aheadScale)
        return std::exchange(_ahead, {}).get();
    return RasterizeSvg(_svg, glm::max(Vector2Int(glm::round(_size * scale)), 1));
}

float Texture::RasterScaleFor(float wanted) const {
    if (!IsScalable())
        return 1;
    const float side = std::max(_size.x, _size.y);
    // Steps are powers of the square root of 2: a wanted 1.3 gives about 1.41. The 0.1 keeps a
    // scale up to some 3.5% above a step on that step.
    const float stepped = std::exp2(std::ceil(2 * std::log2(std::max(SmallestRasterSide / side, wanted)) - 0.1f) / 2);
    return std::min(stepped, LargestRasterSide / side);
}

void Texture::RasterizeAhead(float wanted) const {
    // Dropping a rasterising under way would wait for it.
    if (!IsScalable() || _ahead.valid())
        return;
    _aheadScale = RasterScaleFor(wanted);
    // The task has its own copy of the SVG and the size, so it reads nothing of the texture while
    // it runs.
    _ahead =
        std::async(std::launch::async, [svg = _svg, size = glm::max(Vector2Int(glm::round(_size * _aheadScale)), 1)] {
            return RasterizeSvg(svg, size);
        }).share();
}

}  // namespace throng
