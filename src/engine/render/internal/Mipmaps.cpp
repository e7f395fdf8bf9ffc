/*
 * Makes the next smaller level of a four-channel picture by averaging blocks of 2 by 2 texels; all
 * channels count alike, which suits colours already multiplied by their alpha.
 */
#include "engine/render/internal/Mipmaps.h"

namespace throng {

std::vector<std::uint8_t> HalveTexels(std::span<const std::uint8_t> texels, Vector2Int size) {
    constexpr int Channels = 4;
    // An odd side rounds down: of 5 columns, 2 remain, and the fifth is not read.
    const Vector2Int half = glm::max(size / 2, 1);
    // A side of one texel stays, and is read twice.
    const int nextColumn = size.x > 1 ? Channels : 0;
    const std::ptrdiff_t nextRow = size.y > 1 ? std::ptrdiff_t{size.x} * Channels : 0;
    std::vector<std::uint8_t> halved(std::size_t{Channels} * half.x * half.y);
    std::uint8_t* to = halved.data();
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* row = &texels[std::size_t{Channels} * size.x * std::min(2 * y, size.y - 1)];
        for (int x = 0; x < half.x; ++x) {
            const std::uint8_t* from = row + std::ptrdiff_t{Channels} * 2 * x;
            // Adding 2 before the division rounds to the nearest: 10, 10, 11 and 11 give 44 / 4 =
            // 11.
            for (int channel = 0; channel < Channels; ++channel)
                *to++ = static_cast<std::uint8_t>((from[channel] + from[channel + nextColumn] +
                                                   from[channel + nextRow] + from[channel + nextRow + nextColumn] + 2) /
                                                  4);
        }
    }
    return halved;
}

}  // namespace throng
