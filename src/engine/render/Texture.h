#pragma once

#include "engine/scene/Asset.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <vector>

namespace throng {

/// Pixels in memory: RGBA with straight alpha, the top row first.
struct Bitmap {
    Vector2Int Size;
    std::vector<std::uint8_t> Pixels;

    /// From the top left corner.
    Color At(int x, int y) const;
    /// Throws std::runtime_error naming the file.
    void SavePng(const std::filesystem::path& file) const;
};

/// A picture. One that comes from SVG is turned into pixels only when it is drawn, at the size that it is drawn at.
class Texture : public Asset {
public:
    Texture() = default;
    explicit Texture(Bitmap bitmap);
    Texture(std::string svg, Vector2 size);

    /// The native size, in pixels.
    Vector2 Size() const { return _size; }
    bool IsScalable() const { return !_svg.empty(); }
    /// A picture that is not scalable ignores the scale.
    Bitmap Rasterize(float scale = 1) const;
    /// The scale to rasterise at for a wanted one: up in half octaves, so that a picture that grows is not rasterised
    /// in every frame, and within bounds.
    float RasterScaleFor(float wanted) const;
    /// Starts rasterising on another thread at the scale that `wanted` gives, for the first Rasterize at that scale to
    /// take: a large picture takes a frame's time. One already under way is left to finish alone.
    void RasterizeAhead(float wanted) const;

private:
    Vector2 _size{1};
    Bitmap _bitmap{{1, 1}, {255, 255, 255, 255}};
    std::string _svg;
    mutable float _aheadScale = 0;
    mutable std::shared_future<Bitmap> _ahead;
};

/// The margins of a picture that keep their size when it is stretched, in its native pixels.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// What an .svg or .png file loads as. An SVG's root may carry data-border="left bottom right top", or one number.
class Sprite final : public Texture {
public:
    using Texture::Texture;

    const SpriteBorder& Border() const { return _border; }
    void SetBorder(SpriteBorder border) { _border = border; }
    bool HasBorder() const { return _border != SpriteBorder(); }

private:
    SpriteBorder _border;
};

}  // namespace throng
