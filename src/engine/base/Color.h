#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace throng {

/// An sRGB colour with straight alpha, each channel in [0, 1]. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromHsv(Vector3 hsv);

    /// Hue, saturation and value, each in [0, 1].
    Vector3 ToHsv() const;
    /// "#RRGGBBAA".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vector3 Rgb() const { return {r, g, b}; }
    Vector4 Rgba() const { return {r, g, b, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

}  // namespace throng
