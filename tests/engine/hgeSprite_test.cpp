// Sprites: where their quads land on the screen (hot spot, flips, rotation,
// scale, stretching), how corner colours and blend modes come out, how the
// texture coordinates follow texture and rectangle changes, and the
// bounding boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "engine/geometry/hgeRect.h"
#include "engine/render/hgeSprite.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/TextureMaker.h"

namespace {

constexpr float kSpritePi = 3.14159265358979323846f;
constexpr uint32_t kSpriteRed = 0xFFFF0000;
constexpr uint32_t kSpriteGreen = 0xFF00FF00;
constexpr uint32_t kSpriteBlue = 0xFF0000FF;
constexpr uint32_t kSpriteWhite = 0xFFFFFFFF;
constexpr uint32_t kSpriteBlack = 0xFF000000;

using test::MakeTexture;

// 16 x 16 in four quadrants: red top-left, green top-right, blue
// bottom-left, white bottom-right.
uint32_t Quadrants(int x, int y)
{
    if (y < 8)
        return x < 8 ? kSpriteRed : kSpriteGreen;
    return x < 8 ? kSpriteBlue : kSpriteWhite;
}

// The colours seen near the four corners of a box drawn on screen
// (top-left, top-right, bottom-left, bottom-right), two pixels in.
struct CornerColours {
    uint32_t tl, tr, bl, br;
    bool operator==(const CornerColours&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CornerColours& c)
{
    return out << std::hex << c.tl << " " << c.tr << " " << c.bl << " " << c.br;
}

CornerColours ColoursIn(int x1, int y1, int x2, int y2)
{
    test::FlushBatch();
    return {test::BackBufferPixel(x1 + 2, y1 + 2), test::BackBufferPixel(x2 - 3, y1 + 2),
            test::BackBufferPixel(x1 + 2, y2 - 3), test::BackBufferPixel(x2 - 3, y2 - 3)};
}

class SpriteDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        ASSERT_TRUE(engine->Gfx_BeginScene());
        // The clipping viewport outlives a scene: the whole screen, whatever
        // an earlier drawing left.
        engine->Gfx_SetClipping();
        engine->Gfx_Clear(kSpriteBlack);
        quadrants = MakeTexture(engine, 16, 16, Quadrants);
        ASSERT_NE(quadrants, nullptr);
    }
    void TearDown() override
    {
        if (!engine)
            return;
        engine->Gfx_EndScene();
        if (quadrants)
            engine->Texture_Free(quadrants);
    }

    // The first and last x of the pixels in row y that are not black, or
    // (-1, -1).
    std::pair<int, int> LitRun(int y, int x0, int x1)
    {
        test::FlushBatch();
        int first = -1, last = -1;
        for (int x = x0; x < x1; ++x) {
            if (test::BackBufferPixel(x, y) != kSpriteBlack) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return {first, last};
    }
    std::pair<int, int> LitColumn(int x, int y0, int y1)
    {
        test::FlushBatch();
        int first = -1, last = -1;
        for (int y = y0; y < y1; ++y) {
            if (test::BackBufferPixel(x, y) != kSpriteBlack) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
        return {first, last};
    }

    HGE_Impl* engine = nullptr;
    HTEXTURE quadrants = nullptr;
};

TEST_F(SpriteDrawing, RenderPutsTheHotSpotAtThePosition)
{
    hgeSprite sprite(quadrants, 0, 0, 16, 16);
    sprite.SetHotSpot(4, 2);
    sprite.Render(100, 50);
    // Corners (96, 48)-(112, 64).
    EXPECT_EQ(LitRun(55, 80, 130), std::make_pair(96, 111));
    EXPECT_EQ(LitColumn(100, 30, 80), std::make_pair(48, 63));
    EXPECT_EQ(ColoursIn(96, 48, 112, 64), (CornerColours{kSpriteRed, kSpriteGreen, kSpriteBlue, kSpriteWhite}));
}

struct FlipCase {
    const char* name;
    bool horizontal, vertical;
    CornerColours seen;
};

TEST_F(SpriteDrawing, FlipsMirrorThePicture)
{
    const FlipCase cases[] = {
        {"none", false, false, {kSpriteRed, kSpriteGreen, kSpriteBlue, kSpriteWhite}},
        {"horizontal", true, false, {kSpriteGreen, kSpriteRed, kSpriteWhite, kSpriteBlue}},
        {"vertical", false, true, {kSpriteBlue, kSpriteWhite, kSpriteRed, kSpriteGreen}},
        {"both", true, true, {kSpriteWhite, kSpriteBlue, kSpriteGreen, kSpriteRed}},
    };
    int x = 20;
    for (const FlipCase& c : cases) {
        hgeSprite sprite(quadrants, 0, 0, 16, 16);
        sprite.SetFlip(c.horizontal, c.vertical);
        sprite.Render(static_cast<float>(x), 200);
        EXPECT_EQ(ColoursIn(x, 200, x + 16, 216), c.seen) << c.name;
        // Flipping back gives the first coordinates again.
        sprite.SetFlip(false, false);
        sprite.Render(static_cast<float>(x), 230);
        EXPECT_EQ(ColoursIn(x, 230, x + 16, 246), (CornerColours{kSpriteRed, kSpriteGreen, kSpriteBlue, kSpriteWhite})) << c.name;
        x += 30;
    }
}

struct FlipCall {
    bool horizontal, vertical, flipHotSpot;
};

struct HotSpotFlipCase {
    const char* name;
    std::vector<FlipCall> calls;
    float hotX, hotY;  // hot spot afterwards (from (4, 2) on a 16 x 16 sprite)
};

// The hot spot is mirrored by the flips current before the call: undone
// for the old hot-spot setting, redone for the new one. So it moves only
// when the hot-spot setting changes on a flipped sprite.
TEST_F(SpriteDrawing, HotSpotIsMirroredByTheFlipsBeforeTheCall)
{
    const HotSpotFlipCase cases[] = {
        {"image only", {{true, false, false}}, 4, 2},
        {"hot-spot flip from unflipped", {{true, false, true}}, 4, 2},
        {"the same call again", {{true, false, true}, {true, false, true}}, 4, 2},
        {"hot-spot flip switched on while flipped", {{true, false, false}, {true, false, true}}, 12, 2},
        {"hot-spot flip switched off while flipped", {{true, false, true}, {true, false, false}}, 12, 2},
        {"both ways", {{true, true, false}, {true, true, true}}, 12, 14},
    };
    float y = 290;
    for (const HotSpotFlipCase& c : cases) {
        hgeSprite sprite(quadrants, 0, 0, 16, 16);
        sprite.SetHotSpot(4, 2);
        for (const FlipCall& call : c.calls)
            sprite.SetFlip(call.horizontal, call.vertical, call.flipHotSpot);
        float hx = 0, hy = 0;
        sprite.GetHotSpot(&hx, &hy);
        EXPECT_EQ(hx, c.hotX) << c.name;
        EXPECT_EQ(hy, c.hotY) << c.name;
        sprite.Render(500, y);
        const int left = static_cast<int>(500 - c.hotX);
        const int top = static_cast<int>(y - c.hotY);
        EXPECT_EQ(LitRun(top + 4, 450, 560), std::make_pair(left, left + 15)) << c.name;
        EXPECT_EQ(LitColumn(left + 4, top - 5, top + 20), std::make_pair(top, top + 15)) << c.name;
        y += 40;
    }
}

TEST_F(SpriteDrawing, RenderExTurnsAboutTheHotSpot)
{
    hgeSprite sprite(quadrants, 0, 0, 16, 16);
    sprite.RenderEx(200, 200, kSpritePi / 2);
    // A quarter turn clockwise on the y-down screen: the top edge runs down
    // from (200, 200), the picture lies to the left, x 184..200, y 200..216.
    EXPECT_EQ(ColoursIn(184, 200, 200, 216), (CornerColours{kSpriteBlue, kSpriteRed, kSpriteWhite, kSpriteGreen}));
    EXPECT_EQ(test::BackBufferPixel(181, 208), kSpriteBlack);
    EXPECT_EQ(test::BackBufferPixel(202, 208), kSpriteBlack);
    EXPECT_EQ(test::BackBufferPixel(192, 197), kSpriteBlack);
    EXPECT_EQ(test::BackBufferPixel(192, 218), kSpriteBlack);

    // Turned about a hot spot in the middle: the same box about (300, 200).
    sprite.SetHotSpot(8, 8);
    sprite.RenderEx(300, 200, kSpritePi / 2);
    EXPECT_EQ(ColoursIn(292, 192, 308, 208), (CornerColours{kSpriteBlue, kSpriteRed, kSpriteWhite, kSpriteGreen}));
}

TEST_F(SpriteDrawing, RenderExScalesFromTheHotSpot)
{
    hgeSprite sprite(quadrants, 0, 0, 16, 16);
    sprite.SetHotSpot(4, 2);
    sprite.RenderEx(300, 100, 0, 2);  // vertical scale 0: the same as horizontal
    // Corners (292, 96)-(324, 128).
    EXPECT_EQ(LitRun(110, 250, 350), std::make_pair(292, 323));
    EXPECT_EQ(LitColumn(300, 80, 140), std::make_pair(96, 127));
    EXPECT_EQ(ColoursIn(292, 96, 324, 128), (CornerColours{kSpriteRed, kSpriteGreen, kSpriteBlue, kSpriteWhite}));

    sprite.RenderEx(400, 100, 0, 2, 0.5f);
    // Corners (392, 99)-(424, 107).
    EXPECT_EQ(LitRun(103, 350, 450), std::make_pair(392, 423));
    EXPECT_EQ(LitColumn(410, 80, 140), std::make_pair(99, 106));
}

TEST_F(SpriteDrawing, RenderStretchAndRender4VPlaceTheCornersExactly)
{
    hgeSprite sprite(quadrants, 0, 0, 16, 16);
    sprite.SetHotSpot(8, 8);  // ignored by both
    sprite.RenderStretch(10, 400, 50, 420);
    EXPECT_EQ(LitRun(410, 0, 100), std::make_pair(10, 49));
    EXPECT_EQ(LitColumn(30, 380, 440), std::make_pair(400, 419));
    EXPECT_EQ(ColoursIn(10, 400, 50, 420), (CornerColours{kSpriteRed, kSpriteGreen, kSpriteBlue, kSpriteWhite}));

    // Corners given right to left: the picture comes out mirrored.
    sprite.Render4V(140, 400, 100, 400, 100, 440, 140, 440);
    EXPECT_EQ(LitRun(420, 90, 150), std::make_pair(100, 139));
    EXPECT_EQ(ColoursIn(100, 400, 140, 440), (CornerColours{kSpriteGreen, kSpriteRed, kSpriteWhite, kSpriteBlue}));
}

TEST_F(SpriteDrawing, CornerColoursShadeAnUntexturedQuad)
{
    hgeSprite sprite(nullptr, 0, 0, 40, 40);
    sprite.SetColor(kSpriteRed, 0);
    sprite.SetColor(kSpriteGreen, 1);
    sprite.SetColor(kSpriteBlue, 2);
    sprite.SetColor(kSpriteWhite, 3);
    sprite.SetColor(kSpriteBlack, 7);  // no such corner: ignored
    sprite.Render(600, 100);
    test::FlushBatch();
    auto near = [](uint32_t got, uint32_t want) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = static_cast<int>((got >> shift) & 0xFF);
            const int b = static_cast<int>((want >> shift) & 0xFF);
            if (std::abs(a - b) > 24)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(near(test::BackBufferPixel(600, 100), kSpriteRed)) << std::hex << test::BackBufferPixel(600, 100);
    EXPECT_TRUE(near(test::BackBufferPixel(639, 100), kSpriteGreen)) << std::hex << test::BackBufferPixel(639, 100);
    EXPECT_TRUE(near(test::BackBufferPixel(639, 139), kSpriteBlue)) << std::hex << test::BackBufferPixel(639, 139);
    EXPECT_TRUE(near(test::BackBufferPixel(600, 139), kSpriteWhite)) << std::hex << test::BackBufferPixel(600, 139);

    // One colour for all four corners.
    sprite.SetColor(kSpriteGreen);
    sprite.Render(700, 100);
    test::FlushBatch();
    EXPECT_EQ(test::BackBufferPixel(720, 120), kSpriteGreen);
    EXPECT_EQ(sprite.GetColor(2), kSpriteGreen);
}

struct SpriteBlendCase {
    const char* name;
    int blend;
    int red, green;  // expected over the grey background
};

TEST_F(SpriteDrawing, BlendModesMixWithWhatIsBelow)
{
    // Half-transparent red over grey 0x40: alpha blending gives
    // 255/2 + 64/2 red and 64/2 green; additive keeps the grey and adds.
    const SpriteBlendCase cases[] = {
        {"alpha blend (default)", BLEND_DEFAULT, 160, 32},
        {"additive", BLEND_COLORADD, 192, 64},
        {"additive, zwrite bit carried", BLEND_ALPHAADD | BLEND_ZWRITE, 192, 64},
        {"alpha blend, zwrite bit carried", BLEND_ALPHABLEND | BLEND_ZWRITE, 160, 32},
    };
    engine->Gfx_Clear(0xFF404040);
    int x = 10;
    for (const SpriteBlendCase& c : cases) {
        hgeSprite sprite(nullptr, 0, 0, 20, 20);
        sprite.SetColor(0x80FF0000);
        sprite.SetBlendMode(c.blend);
        EXPECT_EQ(sprite.GetBlendMode(), c.blend);
        sprite.Render(static_cast<float>(x), 500);
        test::FlushBatch();
        const uint32_t p = test::BackBufferPixel(x + 10, 510);
        EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), c.red, 2) << c.name << std::hex << " " << p;
        EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), c.green, 2) << c.name << std::hex << " " << p;
        x += 30;
    }
}

// ------------------------------------------------- coordinates and size --

void ExpectTexCoords(const hgeSprite& sprite, float u0, float v0, float u2, float v2, const char* what)
{
    const hgeQuad& q = sprite.GetQuad();
    EXPECT_FLOAT_EQ(q.v[0].tx, u0) << what;
    EXPECT_FLOAT_EQ(q.v[0].ty, v0) << what;
    EXPECT_FLOAT_EQ(q.v[1].tx, u2) << what;
    EXPECT_FLOAT_EQ(q.v[1].ty, v0) << what;
    EXPECT_FLOAT_EQ(q.v[2].tx, u2) << what;
    EXPECT_FLOAT_EQ(q.v[2].ty, v2) << what;
    EXPECT_FLOAT_EQ(q.v[3].tx, u0) << what;
    EXPECT_FLOAT_EQ(q.v[3].ty, v2) << what;
}

TEST(Sprite, ConstructionDefaultsAndSizes)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    HTEXTURE tex = engine->Texture_Create(64, 32, 0, 0);
    ASSERT_NE(tex, nullptr);
    {
        hgeSprite whole(tex, 0, 0, 0, 0);
        EXPECT_EQ(whole.GetWidth(), 64.0f) << "a size of 0 takes the texture's";
        EXPECT_EQ(whole.GetHeight(), 32.0f);
        ExpectTexCoords(whole, 0, 0, 1, 1, "whole texture");
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(whole.GetColor(corner), 0xFFFFFFFFu);
            EXPECT_EQ(whole.GetZ(corner), 0.5f);
            EXPECT_EQ(whole.GetQuad().v[corner].tx2, 0.0f);
            EXPECT_EQ(whole.GetQuad().v[corner].ty2, 0.0f);
        }
        EXPECT_EQ(whole.GetBlendMode(), BLEND_DEFAULT);
        float sx = 0, sy = 0;
        whole.GetScale(&sx, &sy);
        EXPECT_EQ(sx, 1.0f);
        EXPECT_EQ(sy, 1.0f);

        // Without a texture the sprite counts pixels of a 1 x 1 texture.
        hgeSprite bare(nullptr, 2, 3, 4, 5);
        ExpectTexCoords(bare, 2, 3, 6, 8, "no texture");
        hgeSprite bareWhole(nullptr, 0, 0, 0, 0);
        EXPECT_EQ(bareWhole.GetWidth(), 1.0f);
        EXPECT_EQ(bareWhole.GetHeight(), 1.0f);
    }
    engine->Texture_Free(tex);
}

TEST(Sprite, TextureRectangleAndTextureChangesKeepFlipsAndTexels)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    HTEXTURE small = engine->Texture_Create(16, 16, 0, 0);
    HTEXTURE large = engine->Texture_Create(32, 64, 0, 0);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    {
        hgeSprite sprite(small, 4, 4, 8, 8);
        sprite.SetFlip(true, false);
        ExpectTexCoords(sprite, 12 / 16.0f, 4 / 16.0f, 4 / 16.0f, 12 / 16.0f, "flipped");

        // A new rectangle on a flipped sprite stays flipped; without adjust
        // the drawn size stays.
        sprite.SetTextureRect(0, 8, 4, 4, false);
        ExpectTexCoords(sprite, 4 / 16.0f, 8 / 16.0f, 0, 12 / 16.0f, "new rectangle, still flipped");
        EXPECT_EQ(sprite.GetWidth(), 8.0f);
        float x = 0, y = 0, w = 0, h = 0;
        sprite.GetTextureRect(&x, &y, &w, &h);
        EXPECT_EQ(x, 0.0f);
        EXPECT_EQ(y, 8.0f);

        // The same texels on a texture of another size.
        sprite.SetTexture(large);
        EXPECT_EQ(sprite.GetTexture(), large);
        ExpectTexCoords(sprite, 4 / 32.0f, 8 / 64.0f, 0, 12 / 64.0f, "bigger texture");
        sprite.SetTexture(nullptr);
        ExpectTexCoords(sprite, 4, 8, 0, 12, "no texture: 1 x 1");

        sprite.SetTexture(small);
        sprite.SetFlip(false, false);
        sprite.SetSizeFromOrigin(6, 2);
        ExpectTexCoords(sprite, 0, 0, 6 / 16.0f, 2 / 16.0f, "from the origin");
        EXPECT_EQ(sprite.GetWidth(), 6.0f);
        EXPECT_EQ(sprite.GetHeight(), 2.0f);
    }
    engine->Texture_Free(small);
    engine->Texture_Free(large);
}

TEST(Sprite, CopiesCarryEveryFieldAndOutliveTheOriginal)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    auto original = std::make_unique<hgeSprite>(nullptr, 1, 2, 30, 40);
    original->SetHotSpot(5, 6);
    original->SetColor(0x12345678, 2);
    original->SetZ(0.25f, 1);
    original->SetBlendMode(BLEND_COLORADD);
    original->SetFlip(true, true, true);
    hgeSprite copy(*original);
    hgeSprite assigned(nullptr, 0, 0, 1, 1);
    assigned = *original;
    original.reset();
    for (const hgeSprite* s : {&copy, &assigned}) {
        float hx = 0, hy = 0, x = 0, y = 0, w = 0, h = 0;
        s->GetHotSpot(&hx, &hy);
        s->GetTextureRect(&x, &y, &w, &h);
        bool fx = false, fy = false;
        s->GetFlip(&fx, &fy);
        EXPECT_EQ(hx, 5.0f);
        EXPECT_EQ(hy, 6.0f);
        EXPECT_EQ(x, 1.0f);
        EXPECT_EQ(h, 40.0f);
        EXPECT_TRUE(fx && fy);
        EXPECT_EQ(s->GetColor(2), 0x12345678u);
        EXPECT_EQ(s->GetZ(1), 0.25f);
        EXPECT_EQ(s->GetBlendMode(), BLEND_COLORADD);
        ExpectTexCoords(*s, 31, 42, 1, 2, "copied, flipped both ways");
    }
}

struct BoxCase {
    const char* name;
    bool ex;
    float rot, hscale, vscale;
    hgeRect box;
};

TEST(Sprite, BoundingBoxes)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    hgeSprite sprite(nullptr, 0, 0, 16, 8);
    sprite.SetHotSpot(4, 2);
    const BoxCase cases[] = {
        {"plain", false, 0, 1, 1, {96, 48, 112, 56}},
        {"ex, unscaled", true, 0, 1, 1, {96, 48, 112, 56}},
        {"ex, scale 2 and 3", true, 0, 2, 3, {92, 44, 124, 68}},
        {"ex, vertical scale 0 stays 0", true, 0, 2, 0, {92, 50, 124, 50}},
        {"ex, quarter turn", true, kSpritePi / 2, 1, 1, {94, 46, 102, 62}},
        {"ex, half turn", true, kSpritePi, 1, 1, {88, 44, 104, 52}},
    };
    for (const BoxCase& c : cases) {
        hgeRect rect(1, 1, 2, 2);
        const hgeRect* result = c.ex ? sprite.GetBoundingBoxEx(100, 50, c.rot, c.hscale, c.vscale, &rect)
                                     : sprite.GetBoundingBox(100, 50, &rect);
        EXPECT_EQ(result, &rect) << c.name;
        EXPECT_FALSE(rect.IsClean()) << c.name;
        EXPECT_NEAR(rect.x1, c.box.x1, 1e-4) << c.name;
        EXPECT_NEAR(rect.y1, c.box.y1, 1e-4) << c.name;
        EXPECT_NEAR(rect.x2, c.box.x2, 1e-4) << c.name;
        EXPECT_NEAR(rect.y2, c.box.y2, 1e-4) << c.name;
    }
}

}  // namespace
