#include "engine/render/Texture.h"

#include "engine/render/Mesh.h"
#include "engine/render/internal/PictureCodec.h"

namespace throng {

Color Bitmap::At(int x, int y) const {
    const std::size_t first = (static_cast<std::size_t>(y) * Size.x + x) * 4;
    return PackedColor{{Pixels.at(first), Pixels[first + 1], Pixels[first + 2], Pixels[first + 3]}}.Unpacked();
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    WritePng(*this, file);
}

Texture::Texture(Bitmap bitmap) : _size(bitmap.Size), _bitmap(std::move(bitmap)) {}

Texture::Texture(std::string svg, Vector2 size) : _size(size), _svg(std::move(svg)) {}

Bitmap Texture::Rasterize(float scale) const {
    if (!IsScalable())
        return _bitmap;
    return RasterizeSvg(_svg, glm::max(Vector2Int(glm::round(_size * scale)), 1));
}

}  // namespace throng
