#include "engine/geometry/collision_helpers.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "engine/geometry/VPolygon.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/geometry/shared_routines.h"
#include "engine/geometry/polygon_intersection.h"
#include "engine/geometry/rotated_rect.h"

namespace {

constexpr uint32_t kOutlineColor1 = 0xFFFF0000;
constexpr uint32_t kOutlineColor2 = 0xFF00FF00;
// SpritesCollisionPoint's answer when nothing is hit.
const hgeVector kNoHit(9999.0f, 9999.0f);

bool HasTexture(const hgeSprite* sprite)
{
    return sprite && sprite->GetTexture();
}

// A sprite's rectangle placed for SpritesRectCollide: the pivot is the
// given position, the unrotated top-left corner lies hot spot plus offset
// before it.
struct PlacedRect {
    HTEXTURE texture = nullptr;
    hgeVector pivot;
    hgeVector corner;
    float width = 0.0f;
    float height = 0.0f;
    float rotation = 0.0f;
    std::vector<hgeVector> outline;
};

PlacedRect Place(const hgeSprite* sprite, float x, float y, float rotation, const hgeVector& offset)
{
    PlacedRect r;
    r.texture = sprite->GetTexture();
    r.pivot = hgeVector(x, y);
    hgeVector hot;
    sprite->GetHotSpot(&hot.x, &hot.y);
    r.corner = r.pivot - hot - offset;
    sprite->GetTextureRect(nullptr, nullptr, &r.width, &r.height);
    r.rotation = rotation;
    BuildRotatedRect(r.corner, hgeVector(r.width, r.height), r.outline, r.pivot.x, r.pivot.y, rotation);
    return r;
}

// (x, y) turned by `angle` about `pivot`.
hgeVector RotateAbout(float x, float y, const hgeVector& pivot, float angle)
{
    const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float dx = x - pivot.x;
    const float dy = y - pivot.y;
    return hgeVector(dx * c - dy * s + pivot.x, dy * c + dx * s + pivot.y);
}

// The pixel scan of SpritesRectCollide: every opaque mask pixel of the
// rectangle with the shorter diagonal (the first on a tie), carried into
// the other's rectangle and looked up in its mask. Answers the first
// pixel opaque in both as (column, row) of the scanned rectangle.
std::optional<hgeVector> ScanMasks(HGE* hge, const PlacedRect& r1, const PlacedRect& r2)
{
    int w = 0, h = 0;
    if (!hge->Texture_GetMask(r1.texture, &w, &h) || !hge->Texture_GetMask(r2.texture, &w, &h))
        return std::nullopt;

    const float diagonal1 = std::sqrt(r1.width * r1.width + r1.height * r1.height);
    const float diagonal2 = std::sqrt(r2.width * r2.width + r2.height * r2.height);
    const PlacedRect& a = diagonal1 > diagonal2 ? r2 : r1;
    const PlacedRect& b = diagonal1 > diagonal2 ? r1 : r2;

    // Mask coordinates are taken from the sprite's own top-left corner, as
    // texture coordinates: the rectangle's place in its texture is not
    // added.
    const int rowEnd = static_cast<int>(a.corner.y + a.height);
    const int columnEnd = static_cast<int>(a.corner.x + a.width);
    for (int j = static_cast<int>(a.corner.y); j < rowEnd; ++j) {
        for (int i = static_cast<int>(a.corner.x); i < columnEnd; ++i) {
            if (!hge->Texture_GetMaskAlpha(a.texture, static_cast<int>(static_cast<float>(i) - a.corner.x),
                                           static_cast<int>(static_cast<float>(j) - a.corner.y)))
                continue;
            const hgeVector placed =
                RotateAbout(static_cast<float>(i), static_cast<float>(j), a.pivot, a.rotation);
            if (!IsPointInPolygon(placed, b.outline))
                continue;
            const hgeVector back = RotateAbout(placed.x, placed.y, b.pivot, -b.rotation) - b.corner;
            if (hge->Texture_GetMaskAlpha(b.texture, static_cast<int>(back.x), static_cast<int>(back.y)))
                return hgeVector(static_cast<float>(i), static_cast<float>(j));
        }
    }
    return std::nullopt;
}

// SpritesRectCollide's steps up to the overlap of the outlines; false when
// the outlines do not meet.
bool OutlinesMeet(const PlacedRect& r1, const PlacedRect& r2)
{
    DrawPolyline(r1.outline, true, kOutlineColor1);
    DrawPolyline(r2.outline, true, kOutlineColor2);
    return PolygonsIntersect(r1.outline, r2.outline, false);
}

VMPolygon RectPolygon(float x, float y, float w, float h)
{
    VMPolygon polygon;
    polygon.AddPoint(hgeVector(x, y));
    polygon.AddPoint(hgeVector(x + w, y));
    polygon.AddPoint(hgeVector(x + w, y + h));
    polygon.AddPoint(hgeVector(x, y + h));
    return polygon;
}

// The pixel comparison of two placed textures, the first one scaled.
bool LockedPixelsCollide(HGE* hge, HTEXTURE t1, float x1, float y1, HTEXTURE t2, float x2, float y2, float scale1,
                         float alphaThreshold)
{
    const int w1 = hge->Texture_GetWidth(t1);
    const int h1 = hge->Texture_GetHeight(t1);
    const int w2 = hge->Texture_GetWidth(t2);
    const int h2 = hge->Texture_GetHeight(t2);

    // Positions relative to the upper-left one of the two.
    const float minX = std::fmin(x1, x2);
    const float minY = std::fmin(y1, y2);
    x1 -= minX;
    x2 -= minX;
    y1 -= minY;
    y2 -= minY;

    const VMPolygon rect1 =
        RectPolygon(x1, y1, static_cast<float>(w1) * scale1, static_cast<float>(h1) * scale1);
    const VMPolygon rect2 = RectPolygon(x2, y2, static_cast<float>(w2), static_cast<float>(h2));
    hgeVector witness;
    if (!rect1.Intersects(rect2, &witness, true, nullptr))
        return false;

    const uint32_t* pixels1 = hge->Texture_Lock(t1, true, 0, 0, w1 - 1, h1 - 1);
    const uint32_t* pixels2 = t2 == t1 ? pixels1 : hge->Texture_Lock(t2, true, 0, 0, w2 - 1, h2 - 1);
    const bool hit = pixels1 && pixels2 &&
                     AlphaPixelsOverlap(pixels1, w1, h1, pixels2, w2, h2, x1 - x2, y1 - y2, alphaThreshold, scale1);
    // Both are given back whether or not the locks handed out pixels.
    hge->Texture_Unlock(t1);
    if (t2 != t1)
        hge->Texture_Unlock(t2);
    return hit;
}

uint8_t AlphaAt(const uint32_t* pixels, int width, int x, int y)
{
    return reinterpret_cast<const uint8_t*>(pixels)[(static_cast<size_t>(y) * width + x) * 4 + 3];
}

}  // namespace

bool SpritesCollide(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2, float y2,
                    bool rectsOnly)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge || !HasTexture(sprite1) || !HasTexture(sprite2))
        return false;
    return hge->Texture_Collide(sprite1->GetTexture(), static_cast<int>(x1), static_cast<int>(y1),
                                sprite2->GetTexture(), static_cast<int>(x2), static_cast<int>(y2), rectsOnly);
}

bool SpritesRectCollide(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2, float y2,
                        bool rectsOnly, float rotation1, float rotation2, const hgeVector& offset1,
                        const hgeVector& offset2)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge || !HasTexture(sprite1) || !HasTexture(sprite2))
        return false;
    const PlacedRect r1 = Place(sprite1, x1, y1, rotation1, offset1);
    const PlacedRect r2 = Place(sprite2, x2, y2, rotation2, offset2);
    if (!OutlinesMeet(r1, r2))
        return false;
    if (rectsOnly)
        return true;
    return ScanMasks(hge, r1, r2).has_value();
}

hgeVector SpritesCollisionPoint(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2,
                                float y2, float rotation1, float rotation2, const hgeVector& offset1,
                                const hgeVector& offset2)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge || !HasTexture(sprite1) || !HasTexture(sprite2))
        return kNoHit;
    const PlacedRect r1 = Place(sprite1, x1, y1, rotation1, offset1);
    const PlacedRect r2 = Place(sprite2, x2, y2, rotation2, offset2);
    if (!OutlinesMeet(r1, r2))
        return kNoHit;
    return ScanMasks(hge, r1, r2).value_or(kNoHit);
}

bool SpritesPixelCollide(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2, float y2,
                         float alphaThreshold)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge || !HasTexture(sprite1) || !HasTexture(sprite2))
        return false;
    return LockedPixelsCollide(hge, sprite1->GetTexture(), x1, y1, sprite2->GetTexture(), x2, y2, 1.0f,
                               alphaThreshold);
}

bool SpritesCollideScaled(const hgeSprite* sprite1, float x1, float y1, const hgeSprite* sprite2, float x2, float y2,
                          float scale, float alphaThreshold)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge || !HasTexture(sprite1) || !HasTexture(sprite2) || !(scale > 0.0f))
        return false;
    return LockedPixelsCollide(hge, sprite1->GetTexture(), x1, y1, sprite2->GetTexture(), x2, y2, scale,
                               alphaThreshold);
}

bool AlphaPixelsOverlap(const uint32_t* pixels1, int width1, int height1, const uint32_t* pixels2, int width2,
                        int height2, float dx, float dy, float alphaThreshold, float scale1)
{
    if (!pixels1 || !pixels2 || !(scale1 > 0.0f))
        return false;
    const int columns = static_cast<int>(static_cast<float>(width1) * scale1);
    const int rows = static_cast<int>(static_cast<float>(height1) * scale1);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const int sx = static_cast<int>(static_cast<float>(i) / scale1);
            const int sy = static_cast<int>(static_cast<float>(j) / scale1);
            if (sx >= width1 || sy >= height1)
                continue;
            if (!(static_cast<float>(AlphaAt(pixels1, width1, sx, sy)) / 255.0f > alphaThreshold))
                continue;
            const int x = static_cast<int>(static_cast<float>(i) + dx);
            const int y = static_cast<int>(static_cast<float>(j) + dy);
            if (x >= 0 && x < width2 && y >= 0 && y < height2 &&
                static_cast<float>(AlphaAt(pixels2, width2, x, y)) / 255.0f > alphaThreshold)
                return true;
        }
    }
    return false;
}

bool SpriteHitTest(const hgeSprite* sprite, const hgeVector& point, bool boundsOnly)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge || !HasTexture(sprite))
        return false;
    // The engine ignores the fifth value (once the sprite's rectangle): the
    // whole texture is tested.
    return hge->Texture_IsOpaqueAt(sprite->GetTexture(), static_cast<int>(point.x), static_cast<int>(point.y),
                                   boundsOnly, 0);
}

bool SpriteHitTestInRect(const hgeSprite* sprite, const hgeVector& point, float scale, bool boundsOnly)
{
    HGE_Impl* hge = HGE_Impl::Instance();
    if (!hge || !HasTexture(sprite))
        return false;
    float tx = 0.0f, ty = 0.0f, w = 0.0f, h = 0.0f;
    sprite->GetTextureRect(&tx, &ty, &w, &h);
    const int32_t rect[4] = {
        static_cast<int32_t>(tx),
        static_cast<int32_t>(ty),
        static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(w)) * scale),
        static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(h)) * scale),
    };
    bool flipX = false, flipY = false;
    sprite->GetFlip(&flipX, &flipY);
    float x = point.x;
    float y = point.y;
    if (flipX)
        x = static_cast<float>(rect[2]) - x;
    if (flipY)
        y = static_cast<float>(rect[3]) - y;
    return hge->Texture_IsOpaqueAtClipped(sprite->GetTexture(), static_cast<int>(x), static_cast<int>(y), boundsOnly,
                                          rect);
}

bool TestMaskPoint(const ClickMask* mask, const hgeVector& point)
{
    if (!mask || !mask->bits || mask->byteLength == 0)
        return false;
    if (point.x < 0.0f || point.y < 0.0f || point.x >= mask->width || point.y >= mask->height)
        return false;
    const int64_t n = static_cast<int64_t>(point.y) * static_cast<int64_t>(mask->width) + static_cast<int64_t>(point.x);
    const int64_t byte = n / 8;
    if (byte >= mask->byteLength)
        return false;
    return (mask->bits[byte] >> (n - 8 * byte)) & 1;
}
