#include "framework/core/text/ColorUtils.h"

#include "engine/base/Text.h"

namespace throng {

std::string ColorUtils::Hash(Color color) {
    const Color scaled = color * 255;
    return fmt::format("{}_{}_{}_{}", CeilToInt(scaled.r), CeilToInt(scaled.g), CeilToInt(scaled.b),
                       CeilToInt(scaled.a));
}

std::uint32_t ColorUtils::HashInt(Color color) {
    return static_cast<std::uint32_t>(ParseInteger(ReplaceAll(Hash(color), "_", "")).value_or(0));
}

}  // namespace throng
