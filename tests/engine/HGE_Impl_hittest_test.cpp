// Pixel-exact texture hit tests and the per-frame trim of the texture
// cache, on textures loaded from small PNG files made by the tests.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/core/HGE_Impl.h"
#include "engine/render/TextureContainer.h"
#include "support/EngineFixture.h"
#include "support/DiskFile.h"

namespace {

namespace fs = std::filesystem;

// Whole files from the disk, as the engine's resource loader hands them out.
void* DiskLoad(const char* path, uint32_t* size)
{
    return test::ReadDiskFile(path, size);
}

void DiskFree(void* buffer)
{
    std::free(buffer);
}

using AlphaFn = std::function<uint8_t(int x, int y)>;

class HitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
        previousLoad = engine->System_GetStateFuncLoad(HGE_LOADFUNC);
        previousFree = engine->System_GetStateFuncFree(HGE_FREEFUNC);
        engine->System_SetStateFuncLoad(HGE_LOADFUNC, DiskLoad);
        engine->System_SetStateFuncFree(HGE_FREEFUNC, DiskFree);
        dir = test::ScratchDir();
    }
    void TearDown() override
    {
        if (!engine)
            return;
        for (HTEXTURE t : textures)
            engine->Texture_Free(t);
        engine->System_SetStateFuncLoad(HGE_LOADFUNC, previousLoad);
        engine->System_SetStateFuncFree(HGE_FREEFUNC, previousFree);
    }

    // A w x h PNG whose alpha comes from the function (colour white).
    std::string WritePng(const std::string& name, int w, int h, const AlphaFn& alpha)
    {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0xFF);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = alpha(x, y);
        const std::string path = (fs::path(dir) / name).string();
        EXPECT_NE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4), 0);
        return path;
    }
    HTEXTURE Load(const std::string& name, int w, int h, const AlphaFn& alpha)
    {
        HTEXTURE t = engine->Texture_Load(WritePng(name, w, h, alpha).c_str());
        EXPECT_NE(t, nullptr) << name;
        if (t)
            textures.push_back(t);
        return t;
    }
    std::string LogText() const
    {
        std::ifstream in(test::EngineLogPath());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    HGE_Impl* engine = nullptr;
    std::string dir;
    std::vector<HTEXTURE> textures;
    hgeLoadCallback previousLoad = nullptr;
    hgeFreeCallback previousFree = nullptr;
};

uint8_t Opaque(int, int)
{
    return 255;
}

// ------------------------------------------------------------------ masks --

TEST_F(HitTest, ThreeByThreeMaskIsMostSignificantBitFirst)
{
    // Only pixel 8, (2, 2), is opaque: the top bit of the second byte.
    HTEXTURE tex = Load("nine.png", 3, 3, [](int x, int y) { return uint8_t(x == 2 && y == 2 ? 1 : 0); });
    ASSERT_NE(tex, nullptr);
    int w = 0, h = 0;
    const uint8_t* mask = engine->Texture_GetMask(tex, &w, &h);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(mask[0], 0x00);
    EXPECT_EQ(mask[1], 0x80);
    EXPECT_TRUE(engine->Texture_IsOpaqueAt(tex, 2, 2, false, 0));
    EXPECT_FALSE(engine->Texture_IsOpaqueAt(tex, 1, 2, false, 0));
}

struct OpaqueCase {
    int x, y;
    bool boundsOnly;
    bool expected;
};

void PrintTo(const OpaqueCase& c, std::ostream* os)
{
    *os << "(" << c.x << ", " << c.y << ")" << (c.boundsOnly ? " bounds only" : "");
}

class IsOpaqueAtTable : public HitTest, public ::testing::WithParamInterface<OpaqueCase> {};

TEST_P(IsOpaqueAtTable, BoundsAndMask)
{
    // 4 x 3, opaque only in the left column.
    HTEXTURE tex = Load("column.png", 4, 3, [](int x, int) { return uint8_t(x == 0 ? 255 : 0); });
    ASSERT_NE(tex, nullptr);
    const OpaqueCase& c = GetParam();
    EXPECT_EQ(engine->Texture_IsOpaqueAt(tex, c.x, c.y, c.boundsOnly, 0), c.expected)
        << c.x << "," << c.y << (c.boundsOnly ? " bounds only" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, IsOpaqueAtTable,
                         ::testing::Values(OpaqueCase{0, 0, false, true}, OpaqueCase{0, 2, false, true},
                                           OpaqueCase{1, 1, false, false}, OpaqueCase{3, 2, false, false},
                                           OpaqueCase{1, 1, true, true}, OpaqueCase{3, 2, true, true},
                                           OpaqueCase{4, 0, false, false}, OpaqueCase{4, 0, true, false},
                                           OpaqueCase{0, 3, true, false}, OpaqueCase{-1, 0, true, false},
                                           OpaqueCase{0, -1, false, false}));

TEST_F(HitTest, GetMaskAlphaAgreesWithIsOpaqueAtOnEveryPixel)
{
    // A checkerboard with alpha 1 on the "opaque" squares: alpha 1 counts.
    HTEXTURE tex = Load("checker.png", 7, 5, [](int x, int y) { return uint8_t((x + y) % 2 ? 1 : 0); });
    ASSERT_NE(tex, nullptr);
    for (int y = -1; y <= 5; ++y) {
        for (int x = -1; x <= 7; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < 7 && y < 5;
            const bool expected = inside && (x + y) % 2 == 1;
            EXPECT_EQ(engine->Texture_GetMaskAlpha(tex, x, y), expected) << x << "," << y;
            EXPECT_EQ(engine->Texture_IsOpaqueAt(tex, x, y, false, 0), expected) << x << "," << y;
        }
    }
}

TEST_F(HitTest, GetMaskAlphaCountsAsUse)
{
    HTEXTURE tex = Load("used.png", 2, 2, Opaque);
    ASSERT_NE(tex, nullptr);
    tex->lastBoundFrame = 12345;
    engine->Texture_GetMaskAlpha(tex, 1, 1);
    EXPECT_EQ(tex->lastBoundFrame, engine->GetFrameNumber());
}

TEST_F(HitTest, ClippedTestAlsoNeedsThePointInTheRectangle)
{
    HTEXTURE tex = Load("clip.png", 10, 10, Opaque);
    ASSERT_NE(tex, nullptr);
    const int32_t rect[4] = {2, 3, 4, 5};  // x 2..5, y 3..7
    struct Case {
        int x, y;
        bool boundsOnly, expected;
    };
    const Case cases[] = {{2, 3, false, true}, {5, 7, false, true}, {6, 5, false, false}, {3, 8, false, false},
                          {1, 5, true, false}, {5, 7, true, true},  {3, 2, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(engine->Texture_IsOpaqueAtClipped(tex, c.x, c.y, c.boundsOnly, rect), c.expected)
            << c.x << "," << c.y;
    // No rectangle: the plain test.
    EXPECT_TRUE(engine->Texture_IsOpaqueAtClipped(tex, 9, 9, false, nullptr));
}

// -------------------------------------------------------------- overlaps --

struct CollideCase {
    const char* name;
    int ax, ay, bx, by;
    bool boundsOnly;
    bool expected;
};

void PrintTo(const CollideCase& c, std::ostream* os)
{
    *os << c.name;
}

class CollideTable : public HitTest, public ::testing::WithParamInterface<CollideCase> {};

TEST_P(CollideTable, OpaquePixelsMustMeet)
{
    HTEXTURE full = Load("full.png", 10, 10, Opaque);
    // Opaque only in its bottom-right quarter.
    HTEXTURE corner = Load("corner.png", 10, 10, [](int x, int y) { return uint8_t(x >= 5 && y >= 5 ? 255 : 0); });
    ASSERT_TRUE(full && corner);
    const CollideCase& c = GetParam();
    const bool fullPair = std::string(c.name).rfind("full", 0) == 0;
    HTEXTURE a = full;
    HTEXTURE b = fullPair ? full : corner;
    EXPECT_EQ(engine->Texture_Collide(a, c.ax, c.ay, b, c.bx, c.by, c.boundsOnly), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollideTable,
    ::testing::Values(CollideCase{"full_one_shared_pixel", 0, 0, 9, 9, false, true},
                      CollideCase{"full_touching_edges", 0, 0, 10, 0, false, false},
                      CollideCase{"full_touching_edges_bounds", 0, 0, 10, 0, true, false},
                      CollideCase{"full_apart", 0, 0, 30, 30, false, false},
                      // The corner texture's opaque quarter starts at (bx + 5, by + 5).
                      CollideCase{"corner_overlap_transparent_part", 0, 0, 6, 6, false, false},
                      CollideCase{"corner_overlap_transparent_part_bounds", 0, 0, 6, 6, true, true},
                      CollideCase{"corner_overlap_opaque_part", 0, 0, 4, 4, false, true},
                      CollideCase{"corner_negative_place", 10, 10, 1, 1, false, true}),
    [](const ::testing::TestParamInfo<CollideCase>& info) { return std::string(info.param.name); });

TEST_F(HitTest, CollideWithoutMaskIsFalseUnlessBoundsOnly)
{
    HTEXTURE full = Load("full.png", 10, 10, Opaque);
    HTEXTURE blank = engine->Texture_Create(10, 10, 0, 0);  // made blank: never gets a mask
    ASSERT_TRUE(full && blank);
    textures.push_back(blank);
    EXPECT_FALSE(engine->Texture_Collide(full, 0, 0, blank, 0, 0, false));
    EXPECT_TRUE(engine->Texture_Collide(full, 0, 0, blank, 0, 0, true));
}

// ------------------------------------------------------- bad arguments --

TEST_F(HitTest, NullTexturesAnswerNothingAndLog)
{
    int w = 7, h = 8;
    EXPECT_EQ(engine->Texture_GetMask(nullptr, &w, &h), nullptr);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 8);
    EXPECT_FALSE(engine->Texture_GetMaskAlpha(nullptr, 0, 0));
    EXPECT_FALSE(engine->Texture_IsOpaqueAt(nullptr, 0, 0, true, 0));
    EXPECT_FALSE(engine->Texture_IsOpaqueAtClipped(nullptr, 0, 0, true, nullptr));
    HTEXTURE full = Load("full.png", 4, 4, Opaque);
    EXPECT_FALSE(engine->Texture_Collide(nullptr, 0, 0, full, 0, 0, true));
    EXPECT_FALSE(engine->Texture_Collide(full, 0, 0, nullptr, 0, 0, true));
    const std::string log = LogText();
    EXPECT_NE(log.find("[gx:texture] GetMask : bad argument, hTexture == NULL\n"), std::string::npos);
    EXPECT_NE(log.find("[gx:texture] GetMaskAlpha : bad argument, hTexture == NULL\n"), std::string::npos);
}

TEST_F(HitTest, MasklessTextureHasNoOpaquePixel)
{
    // A texture made blank is loaded but never gets a mask: the mask query
    // answers false instead of reading through a missing mask.
    HTEXTURE blank = engine->Texture_Create(8, 8, 0, 0);
    ASSERT_NE(blank, nullptr);
    textures.push_back(blank);
    int w = 0, h = 0;
    EXPECT_EQ(engine->Texture_GetMask(blank, &w, &h), nullptr);
    EXPECT_EQ(w, 8);
    EXPECT_FALSE(engine->Texture_GetMaskAlpha(blank, 3, 3));
    EXPECT_FALSE(engine->Texture_IsOpaqueAt(blank, 3, 3, false, 0));
    EXPECT_TRUE(engine->Texture_IsOpaqueAt(blank, 3, 3, true, 0));
}

TEST_F(HitTest, TextureWhosePixelsCannotBeLoaded)
{
    // The header is read at load; the file is gone before the pixels are.
    const std::string path = WritePng("gone.png", 4, 4, Opaque);
    HTEXTURE tex = engine->Texture_Load(path.c_str());
    ASSERT_NE(tex, nullptr);
    textures.push_back(tex);
    fs::remove(path);
    int w = -1, h = -1;
    EXPECT_EQ(engine->Texture_GetMask(tex, &w, &h), nullptr);
    EXPECT_EQ(w, -1);  // untouched
    EXPECT_TRUE(engine->Texture_GetMaskAlpha(tex, 1, 1));  // counts as opaque
    EXPECT_FALSE(engine->Texture_GetMaskAlpha(tex, 4, 1));  // but not outside
    EXPECT_FALSE(engine->Texture_IsOpaqueAt(tex, 1, 1, false, 0));
    EXPECT_TRUE(engine->Texture_IsOpaqueAt(tex, 1, 1, true, 0));
}

// ------------------------------------------------------------------ trim --

TEST_F(HitTest, TrimUnloadsAfterMoreThan180FramesAndTheNextBindReloads)
{
    HTEXTURE tex = Load("trim.png", 4, 4, [](int x, int) { return uint8_t(x < 2 ? 255 : 0); });
    ASSERT_NE(tex, nullptr);
    ASSERT_NE(engine->Texture_GetMask(tex, nullptr, nullptr), nullptr);  // loads the pixels
    ASSERT_FALSE(tex->NeedsLoad());

    tex->lastBoundFrame = 100;
    engine->TrimTextureCache(280);
    EXPECT_FALSE(tex->NeedsLoad()) << "180 frames is not yet too long";
    engine->TrimTextureCache(281);
    EXPECT_TRUE(tex->NeedsLoad());
    // The mask survives the trim: hit tests still work without reloading.
    EXPECT_TRUE(engine->Texture_IsOpaqueAt(tex, 0, 0, false, 0));
    EXPECT_FALSE(engine->Texture_IsOpaqueAt(tex, 3, 0, false, 0));
    EXPECT_TRUE(tex->NeedsLoad());

    // Drawing with it binds it, which loads the pixels again.
    ASSERT_TRUE(engine->Gfx_BeginScene());
    hgeQuad quad{};
    const float xs[4] = {0, 4, 4, 0};
    const float ys[4] = {0, 0, 4, 4};
    for (int k = 0; k < 4; ++k) {
        quad.v[k].x = xs[k];
        quad.v[k].y = ys[k];
        quad.v[k].z = 0.5f;
        quad.v[k].col = 0xFFFFFFFF;
    }
    quad.tex = tex;
    quad.blend = BLEND_DEFAULT;
    engine->Gfx_RenderQuad(&quad);
    engine->Gfx_EndScene();
    EXPECT_FALSE(tex->NeedsLoad());
}

TEST_F(HitTest, TrimTakesTheFrameDifferenceUnsigned)
{
    HTEXTURE tex = Load("wrap.png", 2, 2, Opaque);
    ASSERT_NE(engine->Texture_GetMask(tex, nullptr, nullptr), nullptr);
    tex->lastBoundFrame = 0xFFFFFFF0u;  // 16 frames before the counter wrapped
    engine->TrimTextureCache(100);
    EXPECT_FALSE(tex->NeedsLoad());
    engine->TrimTextureCache(164);  // 180 frames
    EXPECT_FALSE(tex->NeedsLoad());
    engine->TrimTextureCache(165);  // 181 frames
    EXPECT_TRUE(tex->NeedsLoad());
}

TEST_F(HitTest, TrimNeverUnloadsTexturesThatCannotReload)
{
    HTEXTURE blank = engine->Texture_Create(8, 8, 0, 0);
    ASSERT_NE(blank, nullptr);
    textures.push_back(blank);
    blank->lastBoundFrame = 0;
    engine->TrimTextureCache(100000);
    EXPECT_FALSE(blank->NeedsLoad());
}

TEST_F(HitTest, TheMainLoopTrimsIdleTextures)
{
    HTEXTURE idle = Load("idle.png", 2, 2, Opaque);
    ASSERT_NE(engine->Texture_GetMask(idle, nullptr, nullptr), nullptr);
    idle->lastBoundFrame = engine->GetFrameNumber();
    // The loop trims after every frame it draws; the frame counter goes up
    // at least once a drawn frame.
    const test::RunResult run = test::RunFrames(200);
    ASSERT_TRUE(run.conditionMet);
    EXPECT_TRUE(idle->NeedsLoad());
}

}  // namespace
