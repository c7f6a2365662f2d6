// Sprite collisions and hit tests through real texture masks (small PNG
// files made by the tests and loaded by the engine), and the click-mask bit
// test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "engine/RenderTestKit.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/render/hgeSprite.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr float kCollisionPi = 3.14159265358979323846f;

using SolidFn = std::function<bool(int x, int y)>;

bool Solid(int, int)
{
    return true;
}

class Collision : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        loader = std::make_unique<rtest::DiskLoader>(engine);
        dir = test::ScratchDir();
    }
    void TearDown() override
    {
        if (!engine)
            return;
        sprites.clear();
        for (HTEXTURE t : textures)
            engine->Texture_Free(t);
        loader.reset();
    }

    // A w x h white texture, opaque where the function says so.
    HTEXTURE Texture(int w, int h, const SolidFn& opaque)
    {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0xFF);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = opaque(x, y) ? 0xFF : 0x00;
        std::string name = std::to_string(textures.size());
        name += ".png";
        const std::string path = (fs::path(dir) / name).string();
        HTEXTURE t = engine->Texture_Load(rtest::WritePng(path, w, h, rgba).c_str());
        EXPECT_NE(t, nullptr);
        if (t)
            textures.push_back(t);
        return t;
    }
    // A sprite over a whole new texture, with a hot spot.
    hgeSprite* Sprite(int w, int h, const SolidFn& opaque, float hotX = 0, float hotY = 0)
    {
        return SpriteOn(Texture(w, h, opaque), 0, 0, static_cast<float>(w), static_cast<float>(h), hotX, hotY);
    }
    hgeSprite* SpriteOn(HTEXTURE t, float x, float y, float w, float h, float hotX = 0, float hotY = 0)
    {
        sprites.push_back(std::make_unique<hgeSprite>(t, x, y, w, h));
        sprites.back()->SetHotSpot(hotX, hotY);
        return sprites.back().get();
    }

    HGE_Impl* engine = nullptr;
    std::string dir;
    std::vector<HTEXTURE> textures;
    std::vector<std::unique_ptr<hgeSprite>> sprites;
    std::unique_ptr<rtest::DiskLoader> loader;
};

TEST_F(Collision, SpritesCollideTruncatesPositionsAndReadsMasks)
{
    hgeSprite* full = Sprite(10, 10, Solid);
    // Only the 2 x 2 block at the bottom-right corner is opaque.
    hgeSprite* corner = Sprite(10, 10, [](int x, int y) { return x >= 8 && y >= 8; });
    ASSERT_TRUE(full->GetTexture() && corner->GetTexture());

    const struct {
        float x2, y2;
        bool rectsOnly;
        bool expected;
    } cases[] = {
        {1.9f, 1.9f, false, true},    // truncated to 1: the block reaches pixel (9, 9)
        {2.0f, 2.0f, false, false},   // the block lies past the full sprite
        {2.0f, 2.0f, true, true},     // the rectangles still overlap
        {-7.9f, -7.9f, false, true},  // truncated towards zero: -7
        {10.0f, 0.0f, true, false},   // rectangles only touch
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpritesCollide(full, 0.9f, 0.9f, corner, c.x2, c.y2, c.rectsOnly), c.expected)
            << c.x2 << ", " << c.y2 << (c.rectsOnly ? " rects" : " pixels");

    EXPECT_FALSE(SpritesCollide(nullptr, 0, 0, full, 0, 0, true));
    hgeSprite* untextured = SpriteOn(nullptr, 0, 0, 10, 10);
    EXPECT_FALSE(SpritesCollide(full, 0, 0, untextured, 0, 0, true));
}

TEST_F(Collision, SpritesRectCollidePlacesByHotSpotOffsetAndRotation)
{
    // A 20 x 2 bar held at its middle.
    hgeSprite* bar1 = Sprite(20, 2, Solid, 10, 1);
    hgeSprite* bar2 = Sprite(20, 2, Solid, 10, 1);

    const struct {
        const char* name;
        float x2, y2, rotation2;
        hgeVector offset2;
        bool expected;
    } cases[] = {
        {"parallel, 10 apart", 50, 60, 0, {}, false},
        {"turned upright through the other", 50, 60, kCollisionPi / 2, {}, true},
        {"offset up onto the other", 50, 60, 0, {0, 10}, true},
        {"offset sideways only", 50, 60, 0, {15, 0}, false},
        {"crossing at the middle", 50, 50, kCollisionPi / 2, {}, true},
        {"upright, beside the other's end", 65, 50, kCollisionPi / 2, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpritesRectCollide(bar1, 50, 50, bar2, c.x2, c.y2, false, 0, c.rotation2, hgeVector(), c.offset2),
                  c.expected)
            << c.name;
        EXPECT_EQ(SpritesRectCollide(bar1, 50, 50, bar2, c.x2, c.y2, true, 0, c.rotation2, hgeVector(), c.offset2),
                  c.expected)
            << c.name << " (rects only)";
    }
}

TEST_F(Collision, SpritesRectCollideScansMasks)
{
    hgeSprite* full = Sprite(10, 10, Solid);
    // A ring: the middle 6 x 6 is transparent.
    hgeSprite* ring = Sprite(20, 20, [](int x, int y) { return x < 7 || y < 7 || x >= 13 || y >= 13; });

    // The small square lies inside the ring's hole: the rectangles overlap,
    // the masks do not.
    EXPECT_TRUE(SpritesRectCollide(full, 8, 8, ring, 0, 0, true));
    hgeSprite* dot = Sprite(4, 4, Solid);
    EXPECT_TRUE(SpritesRectCollide(dot, 8, 8, ring, 0, 0, true));
    EXPECT_FALSE(SpritesRectCollide(dot, 8, 8, ring, 0, 0, false));
    EXPECT_TRUE(SpritesRectCollide(full, 8, 8, ring, 0, 0, false));
    // Either order: the shorter diagonal is scanned.
    EXPECT_FALSE(SpritesRectCollide(ring, 0, 0, dot, 8, 8, false));
    EXPECT_TRUE(SpritesRectCollide(ring, 0, 0, full, 8, 8, false));

    // A texture without a mask (made blank) only meets by rectangles.
    HTEXTURE blank = engine->Texture_Create(10, 10, 0, 0);
    ASSERT_NE(blank, nullptr);
    textures.push_back(blank);
    hgeSprite* plain = SpriteOn(blank, 0, 0, 10, 10);
    EXPECT_TRUE(SpritesRectCollide(plain, 0, 0, full, 5, 5, true));
    EXPECT_FALSE(SpritesRectCollide(plain, 0, 0, full, 5, 5, false));
}

TEST_F(Collision, SpritesRectCollideDrawsBothOutlines)
{
    hgeSprite* a = Sprite(20, 20, Solid);
    hgeSprite* b = Sprite(20, 20, Solid);
    rtest::BeginPlainScene(engine);
    EXPECT_FALSE(SpritesRectCollide(a, 40, 40, b, 100, 100, true));
    rtest::Flush(engine);
    const rtest::Picture pic = rtest::ReadBackBuffer(engine);
    engine->Gfx_EndScene();

    // The first outline in red, the second in green, whatever the answer.
    auto lineNear = [&](int x, int y, uint32_t rgb) {
        for (int dy = -1; dy <= 1; ++dy)
            if (pic.Rgb(x, y + dy) == rgb)
                return true;
        return false;
    };
    EXPECT_TRUE(lineNear(50, 40, 0xFF0000));
    EXPECT_TRUE(lineNear(50, 60, 0xFF0000));
    EXPECT_TRUE(lineNear(110, 100, 0x00FF00));
    EXPECT_TRUE(lineNear(110, 120, 0x00FF00));
    EXPECT_EQ(pic.Rgb(50, 50), 0u);
}

TEST_F(Collision, SpritesRectCollideReadsMaskFromTextureOrigin)
{
    // The left half of the texture is opaque; the sprite shows the
    // transparent right half. Its mask is still read from the texture's
    // top-left corner, so it collides as if opaque.
    HTEXTURE halves = Texture(20, 10, [](int x, int) { return x < 10; });
    hgeSprite* rightHalf = SpriteOn(halves, 10, 0, 10, 10);
    hgeSprite* full = Sprite(10, 10, Solid);
    EXPECT_TRUE(SpritesRectCollide(rightHalf, 0, 0, full, 5, 5, false));
}

TEST_F(Collision, SpritesCollisionPointReportsScannedSpritePixel)
{
    hgeSprite* a = Sprite(10, 10, Solid);
    hgeSprite* b = Sprite(10, 10, Solid);
    hgeSprite* bigger = Sprite(11, 11, Solid);

    // Sprite 1 turned half a turn about its top-left corner covers
    // (-10..0, -10..0); sprite 2 covers (-5..5, -5..5).
    // Equal diagonals: sprite 1 is scanned; its first pixel (0, 0) lies
    // inside sprite 2.
    EXPECT_EQ(SpritesCollisionPoint(a, 0, 0, b, -5, -5, kCollisionPi, 0), hgeVector(0, 0));
    // A longer sprite 1: sprite 2 is scanned from its own corner.
    EXPECT_EQ(SpritesCollisionPoint(bigger, 0, 0, b, -5, -5, kCollisionPi, 0), hgeVector(-5, -5));
    // Apart, or without a sprite: (9999, 9999).
    EXPECT_EQ(SpritesCollisionPoint(a, 0, 0, b, 40, 40), hgeVector(9999, 9999));
    EXPECT_EQ(SpritesCollisionPoint(nullptr, 0, 0, b, 0, 0), hgeVector(9999, 9999));
}

TEST_F(Collision, SpritesPixelCollideNeedsLockedPixels)
{
    hgeSprite* a = Sprite(10, 10, Solid);
    hgeSprite* b = Sprite(10, 10, Solid);
    // The render system hands out no pixels on a lock: even fully opaque
    // overlapping textures answer false, as do textures apart.
    EXPECT_FALSE(SpritesPixelCollide(a, 0, 0, b, 5, 5, 0.5f));
    EXPECT_FALSE(SpritesPixelCollide(a, 0, 0, a, 5, 5, 0.5f));
    EXPECT_FALSE(SpritesPixelCollide(a, 0, 0, b, 50, 5, 0.5f));
    EXPECT_FALSE(SpritesCollideScaled(a, 0, 0, b, 5, 5, 2.0f, 0.5f));
    EXPECT_FALSE(SpritesPixelCollide(nullptr, 0, 0, b, 5, 5, 0.5f));
}

TEST(AlphaPixelsOverlap, ComparesAlphaAgainstThreshold)
{
    // Pixels in memory order R, G, B, A.
    auto image = [](int w, int h, const std::function<uint8_t(int, int)>& alpha) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t bytes[4] = {0xFF, 0xFF, 0xFF, alpha(x, y)};
                std::memcpy(&px[static_cast<size_t>(y) * w + x], bytes, 4);
            }
        return px;
    };
    // Image 1: 4 x 4, only pixel (3, 3) has alpha 128. Image 2: 4 x 4 opaque.
    const auto one = image(4, 4, [](int x, int y) -> uint8_t { return x == 3 && y == 3 ? 128 : 0; });
    const auto two = image(4, 4, [](int, int) -> uint8_t { return 255; });

    const struct {
        const char* name;
        float dx, dy, threshold, scale;
        bool expected;
    } cases[] = {
        {"pixel lands on image 2", 0, 0, 0.5f, 1, true},
        {"alpha 128/255 not above 0.51", 0, 0, 0.51f, 1, false},
        {"moved off to the right", 1, 0, 0.5f, 1, false},
        {"moved back in", -3, -3, 0.5f, 1, true},
        {"moved off to the left", -3.5f, 0, 0.5f, 1, true},  // 3 - 3.5 truncates to 0
        {"far left", -4, 0, 0.5f, 1, false},
        {"scaled twice: pixel covers 6..7", -4, -4, 0.5f, 2, true},
        {"scaled twice, shifted off", -2, -2, 0.5f, 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlphaPixelsOverlap(one.data(), 4, 4, two.data(), 4, 4, c.dx, c.dy, c.threshold, c.scale), c.expected)
            << c.name;
    EXPECT_FALSE(AlphaPixelsOverlap(nullptr, 4, 4, two.data(), 4, 4, 0, 0, 0.5f));
}

TEST_F(Collision, SpriteHitTestUsesWholeTexture)
{
    // 8 x 8, the left half opaque; the sprite shows (2, 2, 4, 4).
    HTEXTURE t = Texture(8, 8, [](int x, int) { return x < 4; });
    hgeSprite* s = SpriteOn(t, 2, 2, 4, 4);

    const struct {
        float x, y;
        bool boundsOnly;
        bool expected;
    } cases[] = {
        {1.9f, 0, false, true},    // outside the sprite's rectangle, still tested
        {4.5f, 1, false, false},   // transparent half
        {6, 6, true, true},        // bounds only
        {-0.5f, 0, false, true},   // truncated to 0
        {8, 0, true, false},       // outside the texture
        {0, -1, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpriteHitTest(s, hgeVector(c.x, c.y), c.boundsOnly), c.expected) << c.x << ", " << c.y;
    EXPECT_FALSE(SpriteHitTest(nullptr, hgeVector(1, 1), true));
}

TEST_F(Collision, SpriteHitTestInRectClipsScalesAndMirrors)
{
    HTEXTURE t = Texture(8, 8, [](int x, int) { return x < 4; });
    hgeSprite* s = SpriteOn(t, 2, 2, 4, 4);

    const struct {
        const char* name;
        float x, y, scale;
        bool boundsOnly, flipX;
        bool expected;
    } cases[] = {
        {"inside, opaque", 3, 3, 1, false, false, true},
        {"left of the rectangle", 1, 3, 1, false, false, false},
        {"inside, transparent", 5, 3, 1, false, false, false},
        {"inside, bounds only", 5, 3, 1, true, false, true},
        {"past the rectangle", 7, 3, 1, true, false, false},
        {"rectangle scaled twice", 7, 3, 2, true, false, true},
        // Flipped: x becomes the rectangle's width (4) minus x.
        {"mirrored into the rectangle", 1, 3, 1, false, true, true},
        {"mirrored out of it", 3, 3, 1, false, true, false},
    };
    for (const auto& c : cases) {
        s->SetFlip(c.flipX, false);
        EXPECT_EQ(SpriteHitTestInRect(s, hgeVector(c.x, c.y), c.scale, c.boundsOnly), c.expected) << c.name;
    }
    s->SetFlip(false, true);
    // Vertical flip: y becomes 4 - y; (3, 1) is read at (3, 3).
    EXPECT_TRUE(SpriteHitTestInRect(s, hgeVector(3, 1), 1, false));
    EXPECT_FALSE(SpriteHitTestInRect(s, hgeVector(3, 3), 1, false));  // read at (3, 1): above the rectangle
}

TEST(TestMaskPoint, LeastSignificantBitFirst)
{
    // 10 x 10: 100 bits in 13 bytes; only bit 9 (the second bit of byte 1)
    // and bit 22 (row 2, column 2) are set.
    std::vector<uint8_t> bits(13, 0);
    bits[1] = 0x02;
    bits[2] = 0x40;
    const ClickMask mask{bits.data(), static_cast<uint32_t>(bits.size()), 10.0f, 10.0f};

    const struct {
        float x, y;
        bool expected;
    } cases[] = {
        {9.9f, 0, true}, {9, 0.5f, true}, {8, 0, false}, {2, 2, true},  {2.9f, 2.9f, true}, {3, 2, false},
        {-0.1f, 0, false}, {10, 0, false}, {0, 10, false}, {0, -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestMaskPoint(&mask, hgeVector(c.x, c.y)), c.expected) << c.x << ", " << c.y;

    // Bytes shorter than the size says: past them is false.
    const ClickMask shortMask{bits.data(), 2, 10.0f, 10.0f};
    EXPECT_TRUE(TestMaskPoint(&shortMask, hgeVector(9, 0)));
    EXPECT_FALSE(TestMaskPoint(&shortMask, hgeVector(2, 2)));

    EXPECT_FALSE(TestMaskPoint(nullptr, hgeVector(9, 0)));
    const ClickMask empty{nullptr, 0, 10.0f, 10.0f};
    EXPECT_FALSE(TestMaskPoint(&empty, hgeVector(9, 0)));
}

}  // namespace
