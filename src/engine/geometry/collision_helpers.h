// Collision and hit tests of sprites against each other and against points,
// built on the engine's texture masks and texture queries, and the bit test
// of the 1-bit click masks that world-object states keep.
//
// Free functions that keep no state; main thread (they use the engine
// object, and SpritesRectCollide draws its outlines through the debug
// drawing helpers). Every sprite test answers false for a missing sprite or
// a sprite without texture, and false while there is no engine.
#pragma once

#include <cstdint>

#include "engine/geometry/hgeVector.h"

class hgeSprite;

// A packed 1-bit mask: pixel (x, y) is bit y * width + x, bit n being bit
// n mod 8 of byte n / 8 (least significant bit first). The bytes belong to
// whoever keeps the mask.
struct ClickMask {
    const uint8_t* bits = nullptr;
    uint32_t byteLength = 0;
    float width = 0.0f;
    float height = 0.0f;
};

// The textures placed with their top-left corners at the truncated
// positions, compared by their masks (or only by their rectangles).
bool SpritesCollide(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2, float y2,
                    bool rectsOnly);

// Each sprite's rectangle placed with its hot spot (plus the offset) at
// (x, y) and turned by its rotation about that point; the outlines are
// drawn (red and green) for the debug overlay. Without rectsOnly the
// sprite with the shorter diagonal is scanned pixel by pixel against the
// other's mask.
bool SpritesRectCollide(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2, float y2,
                        bool rectsOnly, float rotation1 = 0.0f, float rotation2 = 0.0f,
                        const hgeVector& offset1 = hgeVector(), const hgeVector& offset2 = hgeVector());

// The first shared opaque pixel of SpritesRectCollide's scan, as (column,
// row) of the scanned sprite in the caller's unrotated coordinates;
// (9999, 9999) when there is none.
hgeVector SpritesCollisionPoint(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2,
                                float y2, float rotation1 = 0.0f, float rotation2 = 0.0f,
                                const hgeVector& offset1 = hgeVector(), const hgeVector& offset2 = hgeVector());

// Whole textures compared by their locked pixels: a pixel counts when its
// alpha / 255 exceeds the threshold. Needs texture locks that hand out
// pixels (answers false without them).
bool SpritesPixelCollide(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2, float y2,
                         float alphaThreshold);

// As SpritesPixelCollide with the first texture's rectangle scaled by
// `scale` (its pixels sampled at column / scale, row / scale).
bool SpritesCollideScaled(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2, float y2,
                          float scale, float alphaThreshold);

// The pixel comparison of SpritesPixelCollide and SpritesCollideScaled on
// 32-bit pixels (alpha in the fourth byte of each): image 1 placed at
// (dx, dy) in image 2's pixels and drawn `scale1` times its size.
bool AlphaPixelsOverlap(const uint32_t* pixels1, int width1, int height1, const uint32_t* pixels2, int width2,
                        int height2, float dx, float dy, float alphaThreshold, float scale1 = 1.0f);

// The texture's mask at a point in texture pixels (or only its bounds).
bool SpriteHitTest(const hgeSprite* sprite, const hgeVector& point, bool boundsOnly);

// As SpriteHitTest, limited to the sprite's texture rectangle scaled by
// `scale`, with the point mirrored inside it by the sprite's flips.
bool SpriteHitTestInRect(const hgeSprite* sprite, const hgeVector& point, float scale, bool boundsOnly);

// The mask's bit at a point; false for a missing or empty mask, a point
// outside it or a bit past its bytes.
bool TestMaskPoint(const ClickMask* mask, const hgeVector& point);
