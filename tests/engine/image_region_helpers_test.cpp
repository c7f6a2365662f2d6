#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/image_region_helpers.h"

namespace {

constexpr uint32_t kGrey = 0xFF808080;    // every channel above zero
constexpr uint32_t kBorder = 0xFF800000;  // green and blue at zero

uint32_t Channel(uint32_t argb, int shift)
{
    return (argb >> shift) & 0xFF;
}

}  // namespace

TEST(ImageRegion, PixelIndex)
{
    EXPECT_EQ(PixelIndex(0, 0, 5, 4), 0);
    EXPECT_EQ(PixelIndex(4, 3, 5, 4), 19);
    EXPECT_EQ(PixelIndex(5, 0, 5, 4), -1);
    EXPECT_EQ(PixelIndex(0, 4, 5, 4), -1);
    EXPECT_EQ(PixelIndex(-1, 0, 5, 4), -1);
}

TEST(ImageRegion, FloodFillStopsAtBorderPixels)
{
    // G G K G G
    // G G K G G
    // K K K G G
    // G G G G G
    const uint32_t G = kGrey, K = kBorder;
    const std::vector<uint32_t> image{G, G, K, G, G, G, G, K, G, G, K, K, K, G, G, G, G, G, G, G};

    int minX = 100, minY = 100, w = -1, h = -1;
    const std::set<int> first = FloodFillRegion(image.data(), 5, 4, 0, 0, {}, minX, minY, w, h);
    // The 2 x 2 corner and the border pixels touching it; (2, 2) is not
    // reached, since border pixels do not spread the fill.
    EXPECT_EQ(first, (std::set<int>{0, 1, 2, 5, 6, 7, 10, 11}));
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);

    // The rest, skipping what the first fill took.
    minX = minY = 100;
    const std::set<int> rest = FloodFillRegion(image.data(), 5, 4, 4, 0, first, minX, minY, w, h);
    EXPECT_EQ(rest.size(), 12u);
    EXPECT_EQ(rest.count(12), 1u);  // (2, 2)
    EXPECT_EQ(rest.count(7), 0u);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);

    // A visited or outside start gives nothing.
    EXPECT_TRUE(FloodFillRegion(image.data(), 5, 4, 1, 1, first, minX, minY, w, h).empty());
    EXPECT_TRUE(FloodFillRegion(image.data(), 5, 4, 5, 0, {}, minX, minY, w, h).empty());
}

TEST(ImageRegion, BevelLightsFromTheUpperLeftOnce)
{
    // 3 x 3 grey; only the top-left pixel is transparent.
    std::vector<uint32_t> image(9, kGrey);
    image[0] = 0x00808080;
    std::set<int> changed;
    BevelPixel(image.data(), 3, 3, 1, 1, changed);
    // Sum +0.01: each opaque neighbour gains 0.01 (of 255).
    EXPECT_EQ(changed.size(), 7u);
    EXPECT_EQ(Channel(image[8], 16), 131u);
    EXPECT_EQ(Channel(image[8], 0), 131u);
    EXPECT_EQ(image[0], 0x00808080u);
    EXPECT_EQ(image[4], kGrey);  // the pixel itself is not a neighbour

    // Already changed pixels are left alone.
    BevelPixel(image.data(), 3, 3, 1, 1, changed);
    EXPECT_EQ(Channel(image[8], 16), 131u);

    // Transparent to the lower right: the neighbours darken.
    std::vector<uint32_t> dark(9, kGrey);
    dark[8] = 0x00808080;
    std::set<int> darkChanged;
    BevelPixel(dark.data(), 3, 3, 1, 1, darkChanged);
    EXPECT_EQ(Channel(dark[0], 8), 125u);
}

TEST(ImageRegion, ReliefLightsTheTopAndItsOutline)
{
    // 4 x 4 grey piece whose top row is masked out.
    std::vector<uint32_t> piece(16, kGrey);
    std::vector<uint8_t> mask(16, 255);
    for (int x = 0; x < 4; ++x)
        mask[x] = 0;
    RegionRelief(piece.data(), 4, 4, mask.data());
    EXPECT_EQ(piece[0] >> 24, 0u);     // alpha from the mask
    EXPECT_EQ(piece[4] >> 24, 255u);
    EXPECT_EQ(Channel(piece[0], 16), 255u);  // upper half lightened by 1 - 0
    EXPECT_EQ(Channel(piece[5], 16), 154u);  // transparent above: lit by 1.2
    EXPECT_EQ(Channel(piece[9], 16), 128u);  // inside: unchanged
    EXPECT_EQ(Channel(piece[13], 16), 128u); // the image edge is no outline
}
