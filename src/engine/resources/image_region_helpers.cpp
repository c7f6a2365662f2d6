#include "engine/resources/image_region_helpers.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "engine/render/hgeSprite.h"

namespace {

// Textures of this many pixels or fewer on a side make no sprite.
constexpr int kSmallestPiece = 5;
// Bevel sums and opacity limits, as fractions of 255.
constexpr float kBevelStep = 0.01f;
constexpr float kOpaque = 0.01f;
// How much stronger an outline pixel is lit or shaded than its neighbour's
// transparency alone says.
constexpr float kOutlineBoost = 0.2f;

float Alpha(uint32_t argb)
{
    return static_cast<float>(argb >> 24) / 255.0f;
}

float Red(uint32_t argb)
{
    return static_cast<float>((argb >> 16) & 0xFF) / 255.0f;
}

uint32_t ClampChannel(float v)
{
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

// Adds `delta` (a fraction of 255) to red, green and blue.
uint32_t AddToColour(uint32_t argb, float delta)
{
    const float add = delta * 255.0f;
    const uint32_t r = ClampChannel(static_cast<float>((argb >> 16) & 0xFF) + add);
    const uint32_t g = ClampChannel(static_cast<float>((argb >> 8) & 0xFF) + add);
    const uint32_t b = ClampChannel(static_cast<float>(argb & 0xFF) + add);
    return (argb & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// Multiplies red, green and blue by `factor`.
uint32_t ScaleColour(uint32_t argb, float factor)
{
    const uint32_t r = ClampChannel(static_cast<float>((argb >> 16) & 0xFF) * factor);
    const uint32_t g = ClampChannel(static_cast<float>((argb >> 8) & 0xFF) * factor);
    const uint32_t b = ClampChannel(static_cast<float>(argb & 0xFF) * factor);
    return (argb & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

bool SpreadsFill(uint32_t argb)
{
    return ((argb >> 16) & 0xFF) > 0 && ((argb >> 8) & 0xFF) > 0 && (argb & 0xFF) > 0;
}

}  // namespace

int PixelIndex(int x, int y, int width, int height)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return -1;
    return x + y * width;
}

std::set<int> FloodFillRegion(const uint32_t* pixels, int width, int height, int startX, int startY,
                              const std::set<int>& visited, int& minX, int& minY, int& regionWidth, int& regionHeight)
{
    std::set<int> region;
    regionWidth = 0;
    regionHeight = 0;
    const int start = PixelIndex(startX, startY, width, height);
    if (!pixels || start < 0 || visited.count(start))
        return region;

    int lowX = startX, lowY = startY, highX = startX, highY = startY;
    std::deque<int> queue{start};
    region.insert(start);
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        const int x = index % width;
        const int y = index / width;
        lowX = std::min(lowX, x);
        lowY = std::min(lowY, y);
        highX = std::max(highX, x);
        highY = std::max(highY, y);
        // Border pixels belong to the region but stop the fill.
        if (!SpreadsFill(pixels[index]))
            continue;
        const int neighbours[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& n : neighbours) {
            const int next = PixelIndex(n[0], n[1], width, height);
            if (next < 0 || visited.count(next) || !region.insert(next).second)
                continue;
            queue.push_back(next);
        }
    }
    minX = std::min(minX, lowX);
    minY = std::min(minY, lowY);
    regionWidth = highX - lowX;
    regionHeight = highY - lowY;
    return region;
}

std::unique_ptr<hgeSprite> RegionToSprite(const std::set<int>& region, const uint32_t* pixels, int width, int height,
                                          int minX, int minY, int regionWidth, int regionHeight, const uint32_t* mask)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    const int textureWidth = regionWidth + 2;
    const int textureHeight = regionHeight + 2;
    if (!hge || !pixels || textureWidth <= kSmallestPiece || textureHeight <= kSmallestPiece)
        return nullptr;

    HTEXTURE texture = hge->Texture_Create(textureWidth, textureHeight, 0, 0);
    if (!texture)
        return nullptr;
    uint32_t* target = hge->Texture_Lock(texture, false, 0, 0, textureWidth, textureHeight);
    if (!target) {
        hge->Texture_Free(texture);
        return nullptr;
    }

    const size_t count = static_cast<size_t>(textureWidth) * textureHeight;
    std::fill(target, target + count, 0u);
    std::vector<uint8_t> pieceMask(count, 0);
    for (int index : region) {
        if (index < 0 || index >= width * height)
            continue;
        const int x = index % width - minX + 1;
        const int y = index / width - minY + 1;
        const int to = PixelIndex(x, y, textureWidth, textureHeight);
        if (to < 0)
            continue;
        const uint32_t alpha = mask ? (mask[index] >> 16) & 0xFF : pixels[index] >> 24;
        target[to] = (pixels[index] & 0x00FFFFFFu) | (alpha << 24);
        pieceMask[static_cast<size_t>(to)] = static_cast<uint8_t>(alpha);
    }
    RegionRelief(target, textureWidth, textureHeight, pieceMask.data());
    hge->Texture_Unlock(texture);

    auto sprite = std::make_unique<hgeSprite>(texture, 1.0f, 1.0f, static_cast<float>(textureWidth - 2),
                                              static_cast<float>(textureHeight - 2));
    sprite->SetHotSpot(0.0f, 0.0f);
    sprite->SetBlendMode(BLEND_DEFAULT);
    return sprite;
}

void RegionRelief(uint32_t* pixels, int width, int height, const uint8_t* mask)
{
    if (!pixels || width <= 0 || height <= 0)
        return;
    const size_t count = static_cast<size_t>(width) * height;
    std::vector<float> alpha(count);
    for (size_t i = 0; i < count; ++i)
        alpha[i] = mask ? static_cast<float>(mask[i]) / 255.0f : Alpha(pixels[i]);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            uint32_t p = pixels[i];
            if (y < height / 2)
                p = AddToColour(p, 1.0f - alpha[i]);
            p = (p & 0x00FFFFFFu) | (ClampChannel(alpha[i] * 255.0f) << 24);
            pixels[i] = p;
        }
    }

    // Light comes from the upper left: an opaque pixel with a transparent
    // neighbour there is lit, one with a transparent neighbour below or to
    // the right is shaded.
    const std::vector<uint32_t> before(pixels, pixels + count);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (!(alpha[i] > kOpaque))
                continue;
            uint32_t p = before[i];
            const int lit[2][2] = {{x - 1, y}, {x, y - 1}};
            const int shaded[2][2] = {{x + 1, y}, {x, y + 1}};
            for (const auto& n : lit) {
                const int j = PixelIndex(n[0], n[1], width, height);
                if (j >= 0 && !(alpha[static_cast<size_t>(j)] > kOpaque))
                    p = ScaleColour(p, 1.0f - alpha[static_cast<size_t>(j)] + kOutlineBoost);
            }
            for (const auto& n : shaded) {
                const int j = PixelIndex(n[0], n[1], width, height);
                if (j >= 0 && !(alpha[static_cast<size_t>(j)] > kOpaque))
                    p = ScaleColour(p, 1.0f / (1.0f - alpha[static_cast<size_t>(j)] + kOutlineBoost));
            }
            pixels[i] = p;
        }
    }
}

void BevelPixel(uint32_t* pixels, int width, int height, int x, int y, std::set<int>& changed, const uint32_t* mask)
{
    const int self = PixelIndex(x, y, width, height);
    if (!pixels || self < 0 || Alpha(pixels[self]) < kOpaque)
        return;
    // The eight neighbours; the first four lie up or left of the pixel.
    const int offsets[8][2] = {{0, -1}, {1, -1}, {-1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

    float sum = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const int n = PixelIndex(x + offsets[k][0], y + offsets[k][1], width, height);
        if (n >= 0 && Alpha(pixels[n]) > kOpaque)
            continue;
        sum += k < 4 ? kBevelStep : -kBevelStep;
    }
    if (sum == 0.0f)
        return;

    for (const auto& offset : offsets) {
        const int n = PixelIndex(x + offset[0], y + offset[1], width, height);
        if (n < 0 || changed.count(n))
            continue;
        const float alpha = Alpha(pixels[n]);
        const float opacity = mask ? Red(mask[n]) : alpha;
        if (!(opacity > kOpaque))
            continue;
        pixels[n] = AddToColour(pixels[n], std::copysign(1.0f - alpha, sum) + sum);
        changed.insert(n);
    }
}

void ClearColorKey(HTEXTURE texture, float red, float green, float blue)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge || !texture)
        return;
    const int width = hge->Texture_GetWidth(texture);
    const int height = hge->Texture_GetHeight(texture);
    uint32_t* pixels = hge->Texture_Lock(texture, false, 0, 0, width, height);
    if (!pixels)
        return;
    const size_t count = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        if (static_cast<float>((p >> 16) & 0xFF) / 255.0f == red &&
            static_cast<float>((p >> 8) & 0xFF) / 255.0f == green && static_cast<float>(p & 0xFF) / 255.0f == blue)
            pixels[i] = 0;
    }
    hge->Texture_Unlock(texture);
}
