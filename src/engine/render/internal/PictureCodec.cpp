/*
 * Turns PNG and SVG bytes into tightly packed RGBA bitmaps and bitmaps into PNG files, through SDL
 * surfaces. Decoding opens a stream over the caller's bytes, has SDL_image make a surface and
 * converts that to one pixel format. Owning pointers free the SDL objects even when a later step
 * throws.
 */
#include "engine/render/internal/PictureCodec.h"

#include <SDL_image.h>

#include <cstring>

namespace throng {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void FailReading() {
    throw std::runtime_error(fmt::format("not a readable picture ({})", SDL_GetError()));
}

Surface Own(SDL_Surface* surface) {
    if (!surface)
        FailReading();
    return {surface, SDL_FreeSurface};
}

Stream Open(std::string_view bytes) {
    // The stream reads the caller's memory without copying it, so the bytes must outlive it.
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream)
        FailReading();
    return stream;
}

Bitmap ToBitmap(const Surface& source) {
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    Bitmap bitmap{{rgba->w, rgba->h}, std::vector<std::uint8_t>(rowBytes * rgba->h)};
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    // A surface's rows may be padded while the bitmap's are not: at width 3, 12 bytes are copied,
    // though the pitch may be 16.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch)
        std::memcpy(&bitmap.Pixels[y * rowBytes], row, rowBytes);
    return bitmap;
}

}  // namespace

Bitmap DecodePng(std::string_view bytes) {
    // The temporary stream lives until the whole expression ends, and the loader does not close
    // it.
    return ToBitmap(Own(IMG_LoadPNG_RW(Open(bytes).get())));
}

Bitmap RasterizeSvg(std::string_view svg, Vector2Int size) {
    return ToBitmap(Own(IMG_LoadSizedSVG_RW(Open(svg).get(), size.x, size.y)));
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::error_code ignored;
    // An error here is passed over because saving into a missing folder fails below and is
    // reported there.
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface only borrows the pixels, and saving does not change them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.Pixels.data()),
                                                             bitmap.Size.x, bitmap.Size.y, 32, bitmap.Size.x * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace throng
