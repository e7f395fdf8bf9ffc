/*
 * Converts colours between channels, hex text and hue, saturation and value. Parse brings the
 * short forms to eight digits before it reads them, and the two HSV conversions both divide the
 * hue circle into six sectors.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace throng {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits(text.substr(1));
    // Each digit is doubled, so "#f80" reads as "#ff8800".
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";

    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, short of the end.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end)
        return std::nullopt;
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(Vector3 hsv) {
    const auto channel = [hsv](float offset) {
        // Pure red has hue 0: its sectors are 5, 3 and 1, which clamp to 0, 1 and 1 and so give 1,
        // 0, 0.
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vector3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys have no hue, and black would divide by zero.
    if (chroma <= 0 || value <= 0)
        return {0, 0, value};
    float sector = 4 + (r - g) / chroma;
    if (value == r)
        sector = (g - b) / chroma;
    else if (value == g)
        sector = 2 + (b - r) / chroma;
    // Magenta, (1, 0, 1), has sector -1, which Repeat wraps to hue 5/6.
    return {Repeat(sector / 6, 1), chroma / value, value};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace throng
