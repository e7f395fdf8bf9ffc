/*
 * Checks the halving of pictures against small grey ones whose results can be worked out by hand.
 * All four channels carry the same value, so one number per texel describes both input and output.
 */
#include "engine/render/internal/Mipmaps.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

/// A picture whose four channels hold the same value in each texel.
std::vector<std::uint8_t> Grey(const std::vector<int>& values) {
    std::vector<std::uint8_t> texels;
    for (const int value : values)
        texels.insert(texels.end(), 4, static_cast<std::uint8_t>(value));
    return texels;
}

TEST(MipmapTest, EachTexelIsTheMeanOfThoseAboveItAndOddEdgesAreDropped) {
    // The 2x3 case drops its third row and averages (0 + 40 + 80 + 120) / 4 = 60. A side of 1
    // stays 1, so 3x1 averages only 10 and 20 and drops 90.
    const std::vector<std::tuple<Vector2Int, std::vector<int>, std::vector<int>>> cases{
        {{2, 2}, {0, 4, 8, 12}, {6}},
        {{4, 2}, {0, 4, 100, 100, 0, 4, 200, 200}, {2, 150}},
        {{3, 1}, {10, 20, 90}, {15}},
        {{1, 3}, {10, 20, 90}, {15}},
        {{2, 3}, {0, 40, 80, 120, 200, 200}, {60}},
        {{5, 4}, {0, 0, 8, 8, 9, 0, 0, 8, 8, 9, 4, 4, 0, 0, 9, 4, 4, 0, 0, 9}, {0, 8, 4, 0}},
    };
    for (const auto& [size, above, expected] : cases)
        EXPECT_EQ(HalveTexels(Grey(above), size), Grey(expected)) << size.x << "x" << size.y;
}

}  // namespace

}  // namespace throng
