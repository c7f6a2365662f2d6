// Cutting a region out of a 32-bit ARGB image and giving it a relief: a
// flood fill that finds the region, a sprite made of it on a new texture,
// the lighting of its upper half and outline, a bevel step for single
// pixels, and the colour-key clearing of a texture.
//
// Free functions; main thread for those that touch textures. Images in
// memory are rows of 0xAARRGGBB pixels, top row first. Only BevelPixel
// keeps anything between calls, in the changed-pixel set its caller passes.
#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "engine/core/hge.h"

class hgeSprite;

// x + y * width inside the image, else -1.
int PixelIndex(int x, int y, int width, int height);

// A breadth-first fill from (startX, startY) over the four neighbours
// (right, left, below, above). A pixel with red, green and blue all above
// zero joins the region and spreads the fill; one with any colour channel
// at zero joins it as a border pixel and stops there. Pixels in `visited`
// are skipped. Answers the region's pixel indices; minX and minY are
// lowered to the region's minimum corner, regionWidth and regionHeight
// receive its maximum minus minimum on each axis (0 for an empty region).
std::set<int> FloodFillRegion(const uint32_t* pixels, int width, int height, int startX, int startY,
                              const std::set<int>& visited, int& minX, int& minY, int& regionWidth, int& regionHeight);

// A new texture one pixel larger than the region on every side, holding
// the region's pixels (alpha from the red channel of `mask`, an image of
// the same size as `pixels`, when given) with RegionRelief applied, and a
// sprite on it with the texture rectangle (1, 1, width - 2, height - 2),
// hot spot (0, 0) and blend mode 2. None for a texture of 5 by 5 pixels or
// less, or when the texture's pixels cannot be had (the texture is freed
// then). The sprite does not own its texture: the caller frees it.
std::unique_ptr<hgeSprite> RegionToSprite(const std::set<int>& region, const uint32_t* pixels, int width, int height,
                                          int minX, int minY, int regionWidth, int regionHeight,
                                          const uint32_t* mask = nullptr);

// The relief of a cut-out piece of width x height pixels: the upper half is
// lightened by 1 - its mask value, every alpha is set from the mask
// (0..255 a pixel; without one the piece's own alpha), and along the
// outline an opaque pixel with a transparent neighbour above or left of it
// is lightened, one with a transparent neighbour below or right darkened,
// by the factor 1 - the neighbour's mask alpha + 0.2. Colours are clamped
// to 0..255.
void RegionRelief(uint32_t* pixels, int width, int height, const uint8_t* mask = nullptr);

// One bevel step at (x, y). The pixel (alpha at least 0.01) sums +0.01 for
// every transparent or outside neighbour up or left of it, -0.01 for every
// other; when the sum is not zero every opaque neighbour (alpha, or the
// mask's red, above 0.01) not in `changed` gets (1 - its alpha) with the
// sign of the sum, plus the sum, added to its red, green and blue, and
// joins `changed`. Colours are clamped to 0..255.
void BevelPixel(uint32_t* pixels, int width, int height, int x, int y, std::set<int>& changed,
                const uint32_t* mask = nullptr);

// Every texture pixel whose red, green and blue (as fractions of 255)
// equal the key exactly becomes transparent black. Nothing happens when the
// texture's pixels cannot be had.
void ClearColorKey(HTEXTURE texture, float red, float green, float blue);
