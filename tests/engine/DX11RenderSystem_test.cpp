// The render system on the shared 1024 x 768 window: scenes, exact pixel
// coverage of quads, blend modes, batching flush points, clipping with a
// top-left origin, the view transform, the alpha mask and the screen grab.
#include <cmath>
#include <filesystem>

#include "RenderTestKit.h"
#include "engine/render/ShaderStageSetup.h"

namespace {

using rtest::Engine;

using rtest::Draw;
using rtest::Quad;

// A 4 x 4 texture whose texels are all different.
HTEXTURE MakeCheckerTexture(HGE_Impl* hge, std::vector<uint8_t>* pixelsOut = nullptr)
{
    HTEXTURE tex = hge->Texture_Create(4, 4, 0, 0);
    EXPECT_NE(tex, nullptr);
    std::vector<uint8_t> px(4 * 4 * 4);
    for (int i = 0; i < 16; ++i) {
        px[i * 4 + 0] = static_cast<uint8_t>(i * 16);
        px[i * 4 + 1] = static_cast<uint8_t>(255 - i * 16);
        px[i * 4 + 2] = static_cast<uint8_t>((i % 4) * 60);
        px[i * 4 + 3] = 255;
    }
    EXPECT_TRUE(hge->Texture_SetPixels(tex, 0, 0, px.data(), 4, 4, 0));
    if (pixelsOut)
        *pixelsOut = px;
    return tex;
}

TEST(DX11RenderSystem, SceneStartsLightAquamarineAndClearFillsTheBackBuffer)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);

    ASSERT_TRUE(hge->Gfx_BeginScene(nullptr));
    rtest::Picture pic = rtest::ReadBackBuffer(hge);
    EXPECT_EQ(pic.Rgb(0, 0), 0x7FFFD4u);
    EXPECT_EQ(pic.Rgb(1023, 767), 0x7FFFD4u);

    hge->Gfx_Clear(0xFF102030);
    pic = rtest::ReadBackBuffer(hge);
    EXPECT_EQ(pic.Rgb(0, 0), 0x102030u);
    EXPECT_EQ(pic.Rgb(512, 700), 0x102030u);
    EXPECT_FALSE(hge->Gfx_BeginScene(nullptr)) << "scenes do not nest";
    hge->Gfx_EndScene();

    // A new scene starts from the scene colour again, before any clear.
    ASSERT_TRUE(hge->Gfx_BeginScene(nullptr));
    EXPECT_EQ(rtest::ReadBackBuffer(hge).Rgb(10, 10), 0x7FFFD4u);
    hge->Gfx_EndScene();
}

TEST(DX11RenderSystem, KeepsTheSettingsTheEngineStoresInIt)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    EXPECT_TRUE(hge->Gfx_IsReady(0));
    EXPECT_EQ(hge->Gfx_GetCurrentTarget(), nullptr);
    EXPECT_EQ(hge->Gfx_StartBatch(HGEPRIM_QUADS, nullptr, BLEND_DEFAULT, nullptr), nullptr);
    const bool windowed = hge->System_GetStateBool(HGE_WINDOWED);
    RenderSystem* rs = hge->GetRenderSystem();
    ASSERT_NE(rs, nullptr);
    EXPECT_FALSE(rs->SetWindowed(windowed)) << "no change, no flip";
    EXPECT_TRUE(rs->SetWindowed(!windowed));
    EXPECT_EQ(hge->System_GetStateBool(HGE_WINDOWED), windowed) << "the engine keeps the flag";
    rs->SetFPS(-1);
    EXPECT_EQ(rs->GetFPS(), -1);
    EXPECT_TRUE(rs->GetBoolState3());
}

TEST(DX11RenderSystem, QuadsCoverExactPixelsAndTexturesSampleTexelCentres)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    std::vector<uint8_t> texels;
    HTEXTURE tex = MakeCheckerTexture(hge, &texels);

    rtest::BeginPlainScene(hge);
    Draw(hge, Quad(10, 10, 20, 20, 0xFFFFFFFF));
    // One texel per pixel: every pixel shows its texel exactly.
    Draw(hge, Quad(100, 50, 104, 54, 0xFFFFFFFF, tex));
    // A tinted, twice-enlarged copy.
    Draw(hge, Quad(200, 50, 208, 58, 0xFF808080, tex));
    rtest::Flush(hge);
    const rtest::Picture pic = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();

    EXPECT_EQ(pic.Rgb(10, 10), 0xFFFFFFu);
    EXPECT_EQ(pic.Rgb(19, 19), 0xFFFFFFu);
    EXPECT_EQ(pic.Rgb(9, 10), 0u);
    EXPECT_EQ(pic.Rgb(10, 9), 0u);
    EXPECT_EQ(pic.Rgb(20, 19), 0u);
    EXPECT_EQ(pic.Rgb(19, 20), 0u);
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 4; ++tx) {
            const uint8_t* t = &texels[(ty * 4 + tx) * 4];
            const uint32_t want = (uint32_t{t[0]} << 16) | (uint32_t{t[1]} << 8) | t[2];
            EXPECT_EQ(pic.Rgb(100 + tx, 50 + ty), want) << tx << "," << ty;
        }
    // The top-left texel of the tinted copy: colour times vertex colour.
    EXPECT_NEAR(pic.Channel(200, 50, 1), 255 * 128 / 255, 1);
    EXPECT_EQ(pic.Rgb(99, 50), 0u);
    EXPECT_EQ(pic.Rgb(104, 50), 0u);
    hge->Texture_Free(tex);
}

struct BlendCase {
    const char* name;
    int blend;
    uint32_t background;
    uint32_t colour;
    int r, g, b;
};

TEST(DX11RenderSystem, BlendModesMixAsAlphaBlendingOrAddition)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    const BlendCase cases[] = {
        // src * a + dst * (1 - a)
        {"alpha", BLEND_ALPHABLEND, 0xFF0000C8, 0x80FF0000, 128, 0, 100},
        // src * a + dst
        {"additive", BLEND_COLORMUL, 0xFF0000C8, 0x80FF0000, 128, 0, 200},
        {"additive saturates", BLEND_COLORADD, 0xFFC80000, 0x80FF0000, 255, 0, 0},
        // Bits other than 2 change nothing on the GPU.
        {"alpha with z-write bit", BLEND_ALPHABLEND | BLEND_ZWRITE, 0xFF0000C8, 0x80FF0000, 128, 0, 100},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        rtest::BeginPlainScene(hge, c.background);
        Draw(hge, Quad(40, 40, 60, 60, c.colour, nullptr, c.blend));
        rtest::Flush(hge);
        const rtest::Picture pic = rtest::ReadBackBuffer(hge);
        hge->Gfx_EndScene();
        EXPECT_NEAR(pic.Channel(50, 50, 0), c.r, 1);
        EXPECT_NEAR(pic.Channel(50, 50, 1), c.g, 1);
        EXPECT_NEAR(pic.Channel(50, 50, 2), c.b, 1);
        // Alpha is written as the source's.
        EXPECT_NEAR(pic.Alpha(50, 50), 128, 1);
    }
}

// Draw calls a scene makes for a sequence of primitives.
uint64_t DrawsFor(HGE_Impl* hge, const std::function<void()>& drawing)
{
    rtest::BeginPlainScene(hge);
    const uint64_t before = rtest::Draws();
    drawing();
    hge->Gfx_EndScene();
    return rtest::Draws() - before;
}

TEST(DX11RenderSystem, BatchesFlushOnlyAtKindTextureBlendChangesAndAFullBuffer)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    HTEXTURE tex = MakeCheckerTexture(hge);
    const auto quads = [&](int n, HTEXTURE t, int blend) {
        for (int i = 0; i < n; ++i)
            Draw(hge, Quad(static_cast<float>(i % 100), 0, static_cast<float>(i % 100) + 4, 4, 0xFFFFFFFF, t, blend));
    };
    const auto lines = [&](int n) {
        for (int i = 0; i < n; ++i)
            hge->Gfx_RenderLine(0, static_cast<float>(i % 700), 50, static_cast<float>(i % 700));
    };

    EXPECT_EQ(DrawsFor(hge, [&] { quads(1000, tex, 2); }), 1u);
    EXPECT_EQ(DrawsFor(hge, [&] { quads(1001, tex, 2); }), 2u);
    EXPECT_EQ(DrawsFor(hge, [&] { lines(2000); }), 1u);
    EXPECT_EQ(DrawsFor(hge, [&] { lines(2001); }), 2u);
    EXPECT_EQ(DrawsFor(hge, [&] { quads(3, tex, 2); lines(1); }), 2u) << "a line after a textured quad";
    EXPECT_EQ(DrawsFor(hge, [&] { lines(3); quads(1, nullptr, 2); }), 2u) << "a quad after lines";
    EXPECT_EQ(DrawsFor(hge, [&] { quads(2, tex, 2); quads(2, nullptr, 2); }), 2u) << "another texture";
    EXPECT_EQ(DrawsFor(hge, [&] { quads(2, tex, 2); quads(2, tex, 2 | 4); }), 2u) << "other blend bits";
    EXPECT_EQ(DrawsFor(hge, [&] { quads(2, tex, 2); quads(2, tex, 0); quads(1, tex, 0); }), 2u);
    // Nothing drawn outside a scene.
    const uint64_t before = rtest::Draws();
    quads(5, tex, 2);
    lines(5);
    EXPECT_EQ(rtest::Draws(), before);

    // A line after a textured quad unbinds the texture: the line is drawn
    // in its own colour, not sampled.
    rtest::BeginPlainScene(hge);
    quads(1, tex, 2);
    hge->Gfx_RenderLine(300, 300.5f, 340, 300.5f, 0xFFFF00FF);
    rtest::Flush(hge);
    EXPECT_EQ(rtest::ReadBackBuffer(hge).Rgb(320, 300), 0xFF00FFu);
    EXPECT_EQ(rtest::RS(hge)->GetCurrentTexture(), nullptr);
    hge->Gfx_EndScene();
    hge->Texture_Free(tex);
}

TEST(DX11RenderSystem, FinishBatchKeepsTheCountInsideTheBuffer)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    DX11RenderSystem* rs = rtest::RS(hge);
    rtest::BeginPlainScene(hge);
    hge->Gfx_FinishBatch(-5);
    EXPECT_EQ(rs->GetPendingPrimitives(), 0);
    // A quad after a negative count must land inside the buffer.
    Draw(hge, Quad(0, 0, 4, 4, 0xFFFFFFFF));
    EXPECT_EQ(rs->GetPendingPrimitives(), 1);
    hge->Gfx_FinishBatch(5000);
    EXPECT_EQ(rs->GetPendingPrimitives(), DX11RenderSystem::kMaxQuads);
    hge->Gfx_FinishBatch(0);
    hge->Gfx_EndScene();
}

struct ClipCase {
    const char* name;
    int x, y, w, h;
    int left, top, right, bottom;  // white area, right and bottom exclusive
};

TEST(DX11RenderSystem, ClippingRectanglesHaveATopLeftOrigin)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    const ClipCase cases[] = {
        {"inside", 100, 120, 50, 40, 100, 120, 150, 160},
        {"off the left keeps its right edge", -20, 10, 50, 40, 0, 10, 30, 50},
        {"off the top keeps its bottom edge", 10, -30, 40, 50, 10, 0, 50, 20},
        {"past the right edge is cut", 1000, 700, 100, 100, 1000, 700, 1024, 768},
        {"starting beyond the right edge changes nothing", 1024, 0, 10, 10, 0, 0, 1024, 768},
        {"starting beyond the bottom edge changes nothing", 0, 768, 10, 10, 0, 0, 1024, 768},
        {"zero width is the whole target", 300, 300, 0, 7, 0, 0, 1024, 768},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        rtest::BeginPlainScene(hge);
        hge->Gfx_SetClipping(c.x, c.y, c.w, c.h);
        Draw(hge, Quad(0, 0, 1024, 768, 0xFFFFFFFF));
        rtest::Flush(hge);
        const rtest::Picture pic = rtest::ReadBackBuffer(hge);
        hge->Gfx_EndScene();
        EXPECT_EQ(pic.Rgb(c.left, c.top), 0xFFFFFFu);
        EXPECT_EQ(pic.Rgb(c.right - 1, c.bottom - 1), 0xFFFFFFu);
        if (c.left > 0) {
            EXPECT_EQ(pic.Rgb(c.left - 1, c.top), 0u);
        }
        if (c.top > 0) {
            EXPECT_EQ(pic.Rgb(c.left, c.top - 1), 0u);
        }
        if (c.right < 1024) {
            EXPECT_EQ(pic.Rgb(c.right, c.bottom - 1), 0u);
        }
        if (c.bottom < 768) {
            EXPECT_EQ(pic.Rgb(c.right - 1, c.bottom), 0u);
        }
    }
}

TEST(DX11RenderSystem, ClippingKeepsScreenPositionsAndRepeatsDoNotFlush)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    rtest::BeginPlainScene(hge);
    hge->Gfx_SetClipping(100, 100, 50, 50);
    Draw(hge, Quad(110, 110, 120, 120, 0xFFFFFFFF));
    const uint64_t before = rtest::Draws();
    hge->Gfx_SetClipping(100, 100, 50, 50);
    EXPECT_EQ(rtest::Draws(), before) << "the same rectangle again does not flush";
    hge->Gfx_SetClipping(0, 0, 0, 0);
    EXPECT_EQ(rtest::Draws(), before + 1);
    const float* vp = rtest::RS(hge)->GetCurrentViewport();
    EXPECT_EQ(vp[2], 1024.0f);
    EXPECT_EQ(vp[3], 768.0f);
    const rtest::Picture pic = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();
    EXPECT_EQ(pic.Rgb(110, 110), 0xFFFFFFu);
    EXPECT_EQ(pic.Rgb(119, 119), 0xFFFFFFu);
    EXPECT_EQ(pic.Rgb(109, 110), 0u);
    EXPECT_EQ(pic.Rgb(120, 119), 0u);
}

struct TransformCase {
    const char* name;
    float x, y, dx, dy, rot, hscale, vscale;
    int whiteX, whiteY;  // a pixel the moved quad covers
    int blackX, blackY;  // a pixel it no longer covers
};

TEST(DX11RenderSystem, SetTransformMovesScalesAndRotatesTheView)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    const float halfPi = 1.57079633f;
    // The quad is (100,100)-(120,110).
    const TransformCase cases[] = {
        {"shift", 0, 0, 50, 20, 0, 1, 1, 155, 125, 105, 105},
        {"scale about (100,100)", 100, 100, 0, 0, 0, 2, 3, 135, 125, 141, 105},
        // u' = v, v' = -u about (100,100): the quad turns to x 100..110, y 80..100.
        {"quarter turn", 100, 100, 0, 0, halfPi, 1, 1, 105, 85, 115, 105},
        {"vscale 0 is the identity", 500, 500, 30, 30, 1, 5, 0, 105, 105, 135, 125},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        rtest::BeginPlainScene(hge);
        hge->Gfx_SetTransform(c.x, c.y, c.dx, c.dy, c.rot, c.hscale, c.vscale);
        Draw(hge, Quad(100, 100, 120, 110, 0xFFFFFFFF));
        rtest::Flush(hge);
        const rtest::Picture pic = rtest::ReadBackBuffer(hge);
        hge->Gfx_EndScene();
        EXPECT_EQ(pic.Rgb(c.whiteX, c.whiteY), 0xFFFFFFu);
        EXPECT_EQ(pic.Rgb(c.blackX, c.blackY), 0u);
    }
}

TEST(DX11RenderSystem, AlphaMaskCutsQuadsAndSetsTheOutsideAlpha)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    // Left half opaque, right half transparent.
    HTEXTURE maskTex = hge->Texture_Create(4, 4, 0, 0);
    std::vector<uint8_t> mask = rtest::Solid(4, 4, 0xFFFFFFFF);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            mask[(y * 4 + x) * 4 + 3] = 0;
    ASSERT_TRUE(hge->Texture_SetPixels(maskTex, 0, 0, mask.data(), 4, 4, 0));
    const hgeQuad maskQuad = Quad(200, 200, 240, 240, 0xFFFFFFFF, maskTex);
    const float angle = 0.0f;

    for (int outside : {0, 255}) {
        SCOPED_TRACE(outside);
        rtest::BeginPlainScene(hge);
        hge->Gfx_SetAlphaMask(&maskQuad, &angle, outside);
        EXPECT_TRUE(rtest::RS(hge)->IsMaskActive());
        hgeQuad q = Quad(180, 180, 260, 260, 0xFFFFFFFF);
        hge->Gfx_RenderQuad(&q);
        // The caller's quad carries the mask coordinates of its corners.
        EXPECT_FLOAT_EQ(q.v[0].tx2, -0.5f);
        EXPECT_FLOAT_EQ(q.v[0].ty2, -0.5f);
        EXPECT_FLOAT_EQ(q.v[2].tx2, 1.5f);
        EXPECT_FLOAT_EQ(q.v[1].ty2, -0.5f);
        EXPECT_FLOAT_EQ(q.v[3].tx2, -0.5f);
        hge->Gfx_SetAlphaMask(nullptr, nullptr, 0);
        EXPECT_FALSE(rtest::RS(hge)->IsMaskActive());
        // Without the mask, quads are whole again.
        Draw(hge, Quad(300, 300, 310, 310, 0xFFFFFFFF));
        rtest::Flush(hge);
        const rtest::Picture pic = rtest::ReadBackBuffer(hge);
        hge->Gfx_EndScene();

        EXPECT_EQ(pic.Rgb(205, 220), 0xFFFFFFu) << "opaque half of the mask";
        EXPECT_EQ(pic.Rgb(235, 220), 0u) << "transparent half of the mask";
        EXPECT_EQ(pic.Rgb(190, 190), outside ? 0xFFFFFFu : 0u) << "outside the mask";
        EXPECT_EQ(pic.Rgb(255, 255), outside ? 0xFFFFFFu : 0u) << "outside the mask";
        EXPECT_EQ(pic.Rgb(305, 305), 0xFFFFFFu);
    }
    hge->Texture_Free(maskTex);
}

TEST(DX11RenderSystem, PixelStagesFollowTheBoundTextureAcrossMaskChanges)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    std::vector<uint8_t> texels;
    HTEXTURE tex = MakeCheckerTexture(hge, &texels);
    HTEXTURE maskTex = hge->Texture_Create(2, 2, 0, 0);
    const std::vector<uint8_t> opaque = rtest::Solid(2, 2, 0xFFFFFFFF);
    ASSERT_TRUE(hge->Texture_SetPixels(maskTex, 0, 0, opaque.data(), 2, 2, 0));
    const hgeQuad maskQuad = Quad(0, 0, 1024, 768, 0xFFFFFFFF, maskTex);
    const float angle = 0.0f;

    rtest::BeginPlainScene(hge);
    // Textured with the plain stage, then colour-only under the mask, then
    // colour-only again with the mask off: the plain stage must not still
    // think a texture is bound.
    Draw(hge, Quad(10, 10, 14, 14, 0xFFFFFFFF, tex));
    hge->Gfx_SetAlphaMask(&maskQuad, &angle, 255);
    Draw(hge, Quad(20, 10, 24, 14, 0xFFFFFFFF));
    hge->Gfx_SetAlphaMask(nullptr, nullptr, 0);
    Draw(hge, Quad(30, 10, 34, 14, 0xFFFF8000));
    // The other way: colour-only with the plain stage, textured under the
    // mask, the mask off, the same texture again (no new bind) must still
    // be sampled.
    Draw(hge, Quad(36, 10, 40, 14, 0xFFFFFFFF, tex));
    Draw(hge, Quad(40, 10, 44, 14, 0xFFFFFFFF));
    hge->Gfx_SetAlphaMask(&maskQuad, &angle, 255);
    Draw(hge, Quad(50, 10, 54, 14, 0xFF0000FF));
    Draw(hge, Quad(60, 10, 64, 14, 0xFFFFFFFF, tex));
    hge->Gfx_SetAlphaMask(nullptr, nullptr, 0);
    Draw(hge, Quad(70, 10, 74, 14, 0xFFFFFFFF, tex));
    // And switching the mask on after colour-only drawing.
    Draw(hge, Quad(80, 10, 84, 14, 0xFFFFFFFF));
    hge->Gfx_SetAlphaMask(&maskQuad, &angle, 255);
    Draw(hge, Quad(90, 10, 94, 14, 0xFFFF00FF));
    hge->Gfx_SetAlphaMask(nullptr, nullptr, 0);
    rtest::Flush(hge);
    const rtest::Picture pic = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();

    const uint32_t firstTexel = (uint32_t{texels[0]} << 16) | (uint32_t{texels[1]} << 8) | texels[2];
    EXPECT_EQ(pic.Rgb(10, 10), firstTexel);
    EXPECT_EQ(pic.Rgb(20, 10), 0xFFFFFFu);
    EXPECT_EQ(pic.Rgb(30, 10), 0xFF8000u);
    EXPECT_EQ(pic.Rgb(40, 10), 0xFFFFFFu);
    EXPECT_EQ(pic.Rgb(50, 10), 0x0000FFu);
    EXPECT_EQ(pic.Rgb(60, 10), firstTexel);
    EXPECT_EQ(pic.Rgb(70, 10), firstTexel);
    EXPECT_EQ(pic.Rgb(80, 10), 0xFFFFFFu);
    EXPECT_EQ(pic.Rgb(90, 10), 0xFF00FFu);
    hge->Texture_Free(maskTex);
    hge->Texture_Free(tex);
}

TEST(DX11RenderSystem, GrabSurfaceWritesThePictureAsPng)
{
    HGE_Impl* hge = Engine();
    ASSERT_NE(hge, nullptr);
    const std::string dir = test::ScratchDir();
    const std::string path = dir + "/Shots/Deeper/grab.png";

    rtest::BeginPlainScene(hge, 0xFF203040);
    Draw(hge, Quad(10, 20, 30, 40, 0xFFFF0000));
    Draw(hge, Quad(500, 600, 510, 610, 0x8000FF00));  // half transparent
    // Still batched: the grab draws it first.
    hge->Gfx_GrabSurface(path.c_str());
    hge->Gfx_GrabSurface(nullptr);
    hge->Gfx_GrabSurface("");
    hge->Gfx_EndScene();

    int w = 0, h = 0, n = 0;
    stbi_uc* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << path;
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    auto at = [&](int x, int y) {
        const stbi_uc* p = px + (static_cast<size_t>(y) * w + x) * 4;
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    };
    EXPECT_EQ(at(0, 0), 0x203040FFu);
    EXPECT_EQ(at(10, 20), 0xFF0000FFu);
    EXPECT_EQ(at(29, 39), 0xFF0000FFu);
    EXPECT_EQ(at(30, 39), 0x203040FFu);
    // The screen is opaque in the file, whatever blending left in alpha.
    EXPECT_EQ(at(505, 605) & 0xFF, 0xFFu);
    EXPECT_NEAR(static_cast<int>((at(505, 605) >> 16) & 0xFF), (255 + 0x30) / 2, 2);
    stbi_image_free(px);
}

}  // namespace
