// The debug drawing helpers on the shared 1024 x 768 window: lines, circles,
// arrows and zig-zags land on the expected pixels in given or zoom-mapped
// coordinates; clip rectangles are turned into target pixels through the
// letterbox, and the clip stack restores what lay below.
#include <cmath>

#include "RenderTestKit.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/geometry/hgeVector.h"
#include "engine/render/RenderTargetList.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/services/ScreenFillSetting.h"
#include "engine/services/Service.h"

namespace {

using rtest::Draw;
using rtest::Quad;

constexpr uint32_t kWhite = 0xFFFFFFFF;

// The screen fill the clip stack asks for: -1 stands for "no profile".
class TestScreenFill : public ScreenFillSetting {
public:
    int Current() override { return fill; }
    int fill = 0;
};

HGE_Impl* DrawEngine()
{
    HGE_Impl* hge = test::SharedEngine();
    EXPECT_NE(hge, nullptr);
    return hge;
}

// Puts the scene zoom, the design size and the screen fill back after each
// test, so that the cases stay independent. The fill stands in for the
// current profile's wide-screen option.
class DebugDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_zoom = g_sceneZoom;
        SetDesignSize(1024.0f, 768.0f);
        g_sceneZoom.scale = 1.0f;
        g_sceneZoom.offsetX = 0.0f;
        g_sceneZoom.offsetY = 0.0f;
    }
    void TearDown() override
    {
        g_sceneZoom = m_zoom;
        while (ClipStack::Size() > 0)
            ClipStack::Pop();
    }

    TestScreenFill m_screenFill;

private:
    SceneZoom m_zoom;
    ScopedBind<ScreenFillSetting> m_screenFillBind{m_screenFill};
};

// A drawn line may land on either pixel next to a half-way coordinate: look
// at the pixel and its eight neighbours.
bool Inside(const rtest::Picture& pic, int x, int y)
{
    return x >= 0 && y >= 0 && x < pic.width && y < pic.height;
}

bool LitNear(const rtest::Picture& pic, int x, int y, uint32_t rgb = 0xFFFFFF)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Inside(pic, x + dx, y + dy) && pic.Rgb(x + dx, y + dy) == rgb)
                return true;
    return false;
}

bool DarkAround(const rtest::Picture& pic, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Inside(pic, x + dx, y + dy) && pic.Rgb(x + dx, y + dy) != 0)
                return false;
    return true;
}

template <typename DrawFn>
rtest::Picture Render(HGE_Impl* hge, DrawFn draw)
{
    rtest::BeginPlainScene(hge);
    draw();
    rtest::Flush(hge);
    rtest::Picture pic = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();
    return pic;
}

struct Pixel {
    int x, y;
};

struct LineCase {
    const char* name;
    float scale;
    float sideWidth;
    float capWidth;
    std::vector<Pixel> lit;
    std::vector<Pixel> dark;
};

TEST_F(DebugDraw, LinesDrawTheirCentreSidesAndCapsAtTheExpectedPixels)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    // A horizontal line from (100, 200) to (300, 200).
    const LineCase cases[] = {
        {"plain line", 1.0f, 0.0f, 0.0f, {{101, 200}, {200, 200}, {299, 200}}, {{200, 196}, {200, 204}, {310, 200}}},
        {"side width 4: two lines 2 units away, no centre", 1.0f, 4.0f, 0.0f,
         {{200, 198}, {200, 202}},
         {{200, 200}, {200, 195}, {200, 205}}},
        {"side width follows the scene scale", 2.0f, 4.0f, 0.0f, {{200, 196}, {200, 204}}, {{200, 200}, {200, 199}}},
        {"cap width 6: centre and cross-bars through the ends", 1.0f, 0.0f, 6.0f,
         {{200, 200}, {100, 198}, {100, 202}, {300, 198}, {300, 202}},
         {{100, 206}, {300, 194}, {200, 197}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_sceneZoom.scale = c.scale;
        const rtest::Picture pic =
            Render(hge, [&] { DrawLine(100.5f, 200.5f, 300.5f, 200.5f, kWhite, c.sideWidth, c.capWidth); });
        for (const Pixel& p : c.lit) {
            EXPECT_TRUE(LitNear(pic, p.x, p.y)) << p.x << "," << p.y;
        }
        for (const Pixel& p : c.dark) {
            EXPECT_TRUE(DarkAround(pic, p.x, p.y)) << p.x << "," << p.y;
        }
    }
}

TEST_F(DebugDraw, ScreenLinesSpanTheDesignArea)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    SetDesignSize(600.0f, 400.0f);
    const rtest::Picture pic = Render(hge, [&] {
        DrawHorizontalLine(100.5f, kWhite);
        DrawVerticalLine(50.5f, kWhite);
    });
    EXPECT_TRUE(LitNear(pic, 2, 100));
    EXPECT_TRUE(LitNear(pic, 597, 100));
    EXPECT_TRUE(DarkAround(pic, 620, 100)) << "ends at the design width";
    EXPECT_TRUE(LitNear(pic, 50, 397));
    EXPECT_TRUE(DarkAround(pic, 50, 420)) << "ends at the design height";
}

TEST_F(DebugDraw, CirclesOfFourSegmentsAreDiamondsAndZeroSegmentsDrawNothing)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    // The scene zoom does not move a circle outline: given coordinates.
    g_sceneZoom.offsetX = 200.0f;
    const rtest::Picture pic = Render(hge, [&] { DrawCircle(400.5f, 300.5f, 40.0f, kWhite, 4); });
    // Corners (x + r, y), (x, y + r), (x - r, y), (x, y - r) and the middle of
    // each edge between them.
    for (const Pixel& p : {Pixel{439, 300}, Pixel{400, 339}, Pixel{361, 300}, Pixel{400, 261}, Pixel{420, 320},
                           Pixel{380, 320}, Pixel{380, 280}, Pixel{420, 280}}) {
        EXPECT_TRUE(LitNear(pic, p.x, p.y)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(DarkAround(pic, 400, 300)) << "an outline only";
    EXPECT_TRUE(DarkAround(pic, 430, 330)) << "straight edges, not a round circle";

    const rtest::Picture none = Render(hge, [&] {
        DrawCircle(400.5f, 300.5f, 40.0f, kWhite, 0);
        DrawCircle(400.5f, 300.5f, 40.0f, kWhite, -3);
    });
    EXPECT_TRUE(DarkAround(none, 439, 300));
    EXPECT_TRUE(DarkAround(none, 420, 320));
}

TEST_F(DebugDraw, ArcsDrawClockwiseFromUpAroundTheMappedCentreInEitherAngleOrder)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    // Centre (300, 300) in scene units lands at (400, 350) on the screen.
    g_sceneZoom.offsetX = -100.0f;
    g_sceneZoom.offsetY = 50.0f;
    const float quarter = 1.5707964f;
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "angles swapped" : "angles in order");
        const rtest::Picture pic = Render(hge, [&] {
            DrawArc(300.5f, 300.5f, swapped ? quarter : 0.0f, swapped ? 0.0f : quarter, 50.0f, kWhite, 16);
        });
        EXPECT_TRUE(LitNear(pic, 400, 301)) << "angle 0: straight up";
        EXPECT_TRUE(LitNear(pic, 449, 350)) << "a quarter turn clockwise: right";
        EXPECT_TRUE(LitNear(pic, 435, 315)) << "half-way";
        EXPECT_TRUE(DarkAround(pic, 365, 385)) << "the other three quarters stay empty";
        EXPECT_TRUE(DarkAround(pic, 351, 350));
    }
}

TEST_F(DebugDraw, ArrowsDrawTheShaftAsGivenAndTheHeadMapped)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    // From (100, 300) to (200, 300), head size 20: the head spans back to
    // x 185.9, 14.1 units either side.
    const rtest::Picture plain = Render(hge, [&] { DrawArrow(100.5f, 300.5f, 200.5f, 300.5f, 20.0f, kWhite); });
    EXPECT_TRUE(LitNear(plain, 120, 300)) << "shaft";
    EXPECT_EQ(plain.Rgb(194, 296), 0xFFFFFFu) << "head, above the shaft";
    EXPECT_EQ(plain.Rgb(194, 304), 0xFFFFFFu) << "head, below the shaft";
    EXPECT_EQ(plain.Rgb(180, 292), 0u) << "behind the head";
    EXPECT_EQ(plain.Rgb(203, 300), 0u) << "past the tip";

    g_sceneZoom.offsetX = 60.0f;
    const rtest::Picture zoomed = Render(hge, [&] { DrawArrow(100.5f, 300.5f, 200.5f, 300.5f, 20.0f, kWhite); });
    EXPECT_TRUE(LitNear(zoomed, 195, 300)) << "the shaft stays where it was given";
    EXPECT_EQ(zoomed.Rgb(194, 296), 0u) << "the head moved with the zoom";
    EXPECT_EQ(zoomed.Rgb(134, 296), 0xFFFFFFu);
    EXPECT_EQ(zoomed.Rgb(134, 304), 0xFFFFFFu);

    // A zero-length arrow collapses its head onto the tip: nothing visible,
    // nothing broken.
    const rtest::Picture collapsed = Render(hge, [&] { DrawArrow(300.5f, 300.5f, 300.5f, 300.5f, 20.0f, kWhite); });
    EXPECT_TRUE(DarkAround(collapsed, 290, 292));
}

TEST_F(DebugDraw, ZigZagLinesSwingToEitherSideAndFollowTheZoom)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    // Three pieces from (100, 400) to (400, 400), amplitude 10: inner corners
    // 5 units below and 5 units above the straight line.
    const rtest::Picture zig =
        Render(hge, [&] { DrawLineTransformed(100.5f, 400.5f, 400.5f, 400.5f, kWhite, 3, 10.0f, 0.0f); });
    EXPECT_TRUE(LitNear(zig, 200, 405));
    EXPECT_TRUE(LitNear(zig, 300, 395));
    EXPECT_TRUE(LitNear(zig, 150, 403));
    EXPECT_TRUE(DarkAround(zig, 200, 400)) << "no straight line";
    EXPECT_TRUE(DarkAround(zig, 300, 400));

    // With a thickness, one band of quads about 10 units thick.
    const rtest::Picture band =
        Render(hge, [&] { DrawLineTransformed(100.0f, 400.0f, 400.0f, 400.0f, kWhite, 2, 0.001f, 10.0f); });
    EXPECT_EQ(band.Rgb(250, 396), 0xFFFFFFu);
    EXPECT_EQ(band.Rgb(250, 403), 0xFFFFFFu);
    EXPECT_EQ(band.Rgb(150, 400), 0xFFFFFFu);
    EXPECT_EQ(band.Rgb(250, 392), 0u);
    EXPECT_EQ(band.Rgb(250, 407), 0u);

    // Without segments: one mapped line. Scale 2, offset (20, 10): (50, 100)
    // to (150, 100) lands from (80, 210) to (280, 210).
    g_sceneZoom.scale = 2.0f;
    g_sceneZoom.offsetX = 20.0f;
    g_sceneZoom.offsetY = 10.0f;
    const rtest::Picture mapped =
        Render(hge, [&] { DrawLineTransformed(50.25f, 100.25f, 150.25f, 100.25f, kWhite, 0, 10.0f, 0.0f); });
    EXPECT_TRUE(LitNear(mapped, 85, 210));
    EXPECT_TRUE(LitNear(mapped, 275, 210));
    EXPECT_TRUE(DarkAround(mapped, 60, 100)) << "not at the given coordinates";
    EXPECT_TRUE(DarkAround(mapped, 290, 210));
}

TEST_F(DebugDraw, MarkersAndPolylinesMapOnlyWhatTheyShouldMap)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    g_sceneZoom.offsetX = -300.0f;
    const rtest::Picture pic = Render(hge, [&] {
        // Stars are mapped: (100, 100) lands at (400, 100).
        DrawPointStar(100.5f, 100.5f, kWhite);
        // The polyline's lines are given; (0, 0) is a point like any other.
        DrawRectOutline(0.5f, 0.5f, 50.0f, 30.0f, kWhite);
    });
    EXPECT_TRUE(LitNear(pic, 400, 100));
    EXPECT_TRUE(DarkAround(pic, 100, 100));
    EXPECT_TRUE(LitNear(pic, 25, 0));
    EXPECT_TRUE(LitNear(pic, 0, 15)) << "the closing line back to (0, 0)";
    EXPECT_TRUE(LitNear(pic, 50, 15));
    EXPECT_TRUE(LitNear(pic, 25, 30));
}

struct LineClipCase {
    const char* name;
    int targetW, targetH;
    bool wide;
    int left, top, width, height;  // expected pixels of the clip rectangle
};

TEST_F(DebugDraw, ClipRectanglesAreMappedThroughTheLetterboxOfTheTarget)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    HGE* previousEngine = g_pHGE;
    g_pHGE = hge;
    const LineClipCase cases[] = {
        {"pillarbox 1280 x 768", 1280, 768, false, 128, 1, 100, 50},
        {"letterbox 1024 x 1024", 1024, 1024, false, 0, 128, 100, 50},
        {"wide screen stretches", 1280, 768, true, 0, 1, 125, 50},
    };
    for (const LineClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_screenFill.fill = c.wide ? 1 : 0;
        const std::string name = "debug_draw_clip_" + std::to_string(c.targetW) + "x" + std::to_string(c.targetH);
        RenderTargetEntry* entry = RenderTargetList::GetOrCreate(name, c.targetW, c.targetH, false);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(RenderTargetList::FindSize(entry->target), entry);

        rtest::BeginPlainScene(hge, 0xFF000000, entry->target);
        SetClipping(hgeVector(0.0f, 0.0f), hgeVector(100.0f, 50.0f));
        Draw(hge, Quad(0, 0, static_cast<float>(c.targetW), static_cast<float>(c.targetH), kWhite));
        hge->Gfx_EndScene();
        const rtest::Picture pic = rtest::ReadTarget(entry->target);
        const int right = c.left + c.width - 1;
        const int bottom = c.top + c.height - 1;
        EXPECT_EQ(pic.Rgb(c.left, c.top), 0xFFFFFFu);
        EXPECT_EQ(pic.Rgb(right, bottom), 0xFFFFFFu);
        EXPECT_EQ(pic.Rgb(right + 1, bottom), 0u);
        EXPECT_EQ(pic.Rgb(right, bottom + 1), 0u);
        EXPECT_EQ(pic.Rgb(c.left, c.top - 1), 0u);
        if (c.left > 0) {
            EXPECT_EQ(pic.Rgb(c.left - 1, c.top), 0u);
        }
    }
    RenderTargetList::Release(RenderTargetList::Find("debug_draw_clip_1280x768"));
    RenderTargetList::Release(RenderTargetList::Find("debug_draw_clip_1024x1024"));
    EXPECT_EQ(RenderTargetList::FindSize(nullptr), nullptr);
    g_pHGE = previousEngine;
}

TEST_F(DebugDraw, WithoutAProfileClippingStaysAndResetStillClearsIt)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    m_screenFill.fill = -1;
    rtest::BeginPlainScene(hge);
    hge->Gfx_SetClipping(10, 20, 30, 40);
    SetClipping(hgeVector(500.0f, 500.0f), hgeVector(100.0f, 100.0f));
    Draw(hge, Quad(0, 0, 1024, 768, kWhite));
    rtest::Flush(hge);
    const rtest::Picture kept = rtest::ReadBackBuffer(hge);
    ResetClipping();
    Draw(hge, Quad(0, 0, 1024, 768, 0xFF0000FF));
    rtest::Flush(hge);
    const rtest::Picture reset = rtest::ReadBackBuffer(hge);
    hge->Gfx_EndScene();

    EXPECT_EQ(kept.Rgb(10, 20), 0xFFFFFFu);
    EXPECT_EQ(kept.Rgb(39, 59), 0xFFFFFFu);
    EXPECT_EQ(kept.Rgb(40, 59), 0u);
    EXPECT_EQ(kept.Rgb(550, 550), 0u);
    EXPECT_EQ(reset.Rgb(0, 0), 0x0000FFu);
    EXPECT_EQ(reset.Rgb(1023, 767), 0x0000FFu);
}

TEST_F(DebugDraw, ClipStackPopRestoresTheRectangleBelowThenTheWholeTarget)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    // On the 1024 x 768 screen with the 1024 x 768 design: one pixel per
    // unit, one pixel lower.
    const auto fill = [&](uint32_t color) {
        Draw(hge, Quad(0, 0, 1024, 768, color));
        rtest::Flush(hge);
        return rtest::ReadBackBuffer(hge);
    };
    rtest::BeginPlainScene(hge);
    ClipStack::Pop();  // nothing to pop: nothing happens
    EXPECT_EQ(ClipStack::Size(), 0u);
    ClipStack::Push(100.0f, 100.0f, 50.0f, 50.0f);
    ClipStack::PushRect(ClipRect{300.0f, 300.0f, 40.0f, 40.0f});
    const rtest::Picture top = fill(0xFFFF0000);
    ClipStack::Pop();
    const rtest::Picture below = fill(0xFF00FF00);
    ClipStack::Pop();
    EXPECT_EQ(ClipStack::Size(), 0u);
    const rtest::Picture none = fill(0xFF0000FF);
    hge->Gfx_SetClipping(0, 0, 8, 8);
    ClipStack::Pop();  // still nothing on the stack: the clipping stays
    const rtest::Picture untouched = fill(0xFFFFFFFF);
    hge->Gfx_EndScene();

    EXPECT_EQ(top.Rgb(300, 301), 0xFF0000u);
    EXPECT_EQ(top.Rgb(339, 340), 0xFF0000u);
    EXPECT_EQ(top.Rgb(300, 300), 0u) << "one pixel lower";
    EXPECT_EQ(top.Rgb(120, 120), 0u) << "not intersected, not joined";

    EXPECT_EQ(below.Rgb(100, 101), 0x00FF00u);
    EXPECT_EQ(below.Rgb(149, 150), 0x00FF00u);
    EXPECT_EQ(below.Rgb(150, 150), 0u);
    EXPECT_EQ(below.Rgb(320, 320), 0xFF0000u) << "only the first rectangle is open";

    EXPECT_EQ(none.Rgb(0, 0), 0x0000FFu);
    EXPECT_EQ(none.Rgb(1023, 767), 0x0000FFu);

    EXPECT_EQ(untouched.Rgb(7, 7), 0xFFFFFFu);
    EXPECT_EQ(untouched.Rgb(8, 8), 0x0000FFu);
}

TEST_F(DebugDraw, ClipRectanglesGetARedOutlineOnlyWithAllDebugSwitches)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    const AppFlags kept = g_appFlags;
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "switches on" : "overlay switch off");
        g_appFlags.debug = true;
        g_appFlags.debugForced = true;
        g_debugOverlaySwitch = on;
        const rtest::Picture pic = Render(hge, [&] {
            SetClipping(hgeVector(200.5f, 200.5f), hgeVector(100.0f, 50.0f));
            ResetClipping();
        });
        EXPECT_EQ(LitNear(pic, 250, 200, 0xFF0000), on);
        EXPECT_EQ(LitNear(pic, 200, 225, 0xFF0000), on);
    }
    g_debugOverlaySwitch = false;
    g_appFlags = kept;
}

TEST_F(DebugDraw, SpritesDrawnInAColourGetTheFormerCornerColourBack)
{
    HGE_Impl* hge = DrawEngine();
    ASSERT_NE(hge, nullptr);
    hgeSprite sprite(nullptr, 0.0f, 0.0f, 10.0f, 10.0f);
    sprite.SetColor(0xFF202020, -1);
    sprite.SetColor(0xFF0000FF, 2);
    const uint32_t green = 0xFF00FF00;
    g_sceneZoom.offsetX = -100.0f;
    g_sceneZoom.scale = 2.0f;
    const rtest::Picture pic = Render(hge, [&] {
        RenderSprite(&sprite, 500.0f, 500.0f, 0.0f, 1.0f, 0.0f, &green);
        // Mapped (50, 50) -> (200, 100), drawn 20 x 20.
        RenderSpriteAtScale(&sprite, 50.0f, 50.0f, &green);
    });
    EXPECT_EQ(pic.Rgb(500, 500), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(509, 509), 0x00FF00u) << "every corner in the colour";
    EXPECT_EQ(pic.Rgb(510, 509), 0u);
    EXPECT_EQ(pic.Rgb(200, 100), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(219, 119), 0x00FF00u);
    EXPECT_EQ(pic.Rgb(220, 119), 0u);
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(sprite.GetColor(corner), 0xFF202020u) << corner;
    }
}

TEST_F(DebugDraw, ScreenBackgroundFollowsTheSceneZoom)
{
    ASSERT_NE(DrawEngine(), nullptr);  // sprites take an engine reference
    g_sceneZoom.screenWidth = 1024;
    g_sceneZoom.screenHeight = 768;
    const HTEXTURE none = nullptr;
    ScreenBackground::SetTexture(&none);
    ScreenBackground::InitQuad();
    const hgeQuad& quad = ScreenBackground::GetQuad();
    EXPECT_EQ(quad.v[2].x, static_cast<float>(g_sceneZoom.screenWidth));
    EXPECT_EQ(quad.v[2].y, static_cast<float>(g_sceneZoom.screenHeight));
    EXPECT_EQ(quad.blend, BLEND_ALPHABLEND);

    ScreenBackground::UpdateTexCoords();
    EXPECT_FLOAT_EQ(quad.v[0].tx, 0.0f);
    EXPECT_FLOAT_EQ(quad.v[0].ty, 0.0f);
    EXPECT_FLOAT_EQ(quad.v[2].tx, 1.0f);
    EXPECT_FLOAT_EQ(quad.v[2].ty, 0.75f);
    EXPECT_FLOAT_EQ(quad.v[3].tx, 0.0f);
    EXPECT_FLOAT_EQ(quad.v[1].ty, 0.0f);

    // Zoomed in twice and scrolled: half as much texture, shifted.
    g_sceneZoom.scale = 2.0f;
    g_sceneZoom.offsetX = 256.0f;
    g_sceneZoom.offsetY = -128.0f;
    ScreenBackground::UpdateTexCoords();
    EXPECT_FLOAT_EQ(quad.v[0].tx, 0.25f);
    EXPECT_FLOAT_EQ(quad.v[0].ty, 0.125f);
    EXPECT_FLOAT_EQ(quad.v[2].tx, 0.75f);
    EXPECT_FLOAT_EQ(quad.v[2].ty, 0.5f);

    // The sprite's values: the first is kept when 0 is given.
    hgeSprite sprite(nullptr, 0.0f, 0.0f, 4.0f, 4.0f);
    sprite.SetHotSpot(2.0f, 2.0f);
    const std::vector<HTEXTURE> frames(3, nullptr);
    ScreenBackground::SetSprite(&sprite, 7, 8, &frames);
    ScreenBackground::SetSprite(&sprite, 0, 9);
    float hx = -1.0f, hy = -1.0f;
    sprite.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 0.0f);
    EXPECT_EQ(hy, 0.0f);
    EXPECT_EQ(ScreenBackground::GetFirstValue(), 7);
    EXPECT_EQ(ScreenBackground::GetSecondValue(), 9);
    EXPECT_EQ(ScreenBackground::GetFrames().size(), 3u);
    ScreenBackground::ClearFrames();
    EXPECT_TRUE(ScreenBackground::GetFrames().empty());
    ScreenBackground::SetSprite(nullptr, 0, 0);
    EXPECT_EQ(ScreenBackground::GetSprite(), nullptr);
}

}  // namespace
