// The nine-slice frame: how the texture is cut, the size rules, and on
// screen the corners keeping their size while the edges and the middle
// stretch, the alpha, the kept layout and the fallback sprite.
#include <gtest/gtest.h>

#include "SceneEffectsKit.h"
#include "scene/ExpandingSprite.h"

namespace {

constexpr uint32_t kFrameRed = 0xFF0000u;
constexpr uint32_t kFrameGreen = 0x00FF00u;

class ExpandingSpriteTest : public effectkit::EffectBench {
protected:
    void SetUp() override
    {
        EffectBench::SetUp();
        if (!HasFatalFailure())
            engine->Gfx_Clear(scenekit::kBlack);
    }
    // The bench's 8 x 8 frame picture: red quarters less a texel, green
    // middle strips.
    HTEXTURE FrameTexture()
    {
        HTEXTURE tex = test::MakeTexture(engine, 8, 8, [](int x, int y) {
            return (x == 3 || x == 4 || y == 3 || y == 4) ? 0xFF00FF00u : 0xFFFF0000u;
        });
        textures.push_back(tex);
        return tex;
    }
    HTEXTURE Blank(int w, int h)
    {
        HTEXTURE tex = test::MakeTexture(engine, w, h, [](int, int) { return 0xFFFFFFFFu; });
        textures.push_back(tex);
        return tex;
    }
    void Draw(ExpandingSprite& frame)
    {
        test::FlushBatch();
        engine->Gfx_Clear(scenekit::kBlack);
        frame.RenderTree(DefaultState(), 1);
    }
};

TEST_F(ExpandingSpriteTest, TextureIsCutIntoQuartersAndTwoTexelStrips)
{
    intrusive_ptr<ExpandingSprite> frame(new ExpandingSprite(Blank(64, 32)));
    EXPECT_FLOAT_EQ(frame->GetCornerWidth(), 31.0f);
    EXPECT_FLOAT_EQ(frame->GetCornerHeight(), 15.0f);
    EXPECT_FLOAT_EQ(frame->GetQuad(0).v[1].tx, 31.0f / 64.0f);
    EXPECT_FLOAT_EQ(frame->GetQuad(1).v[1].tx, 33.0f / 64.0f);
    EXPECT_FLOAT_EQ(frame->GetQuad(0).v[2].ty, 15.0f / 32.0f);
    EXPECT_FLOAT_EQ(frame->GetQuad(3).v[2].ty, 17.0f / 32.0f);
    EXPECT_FLOAT_EQ(frame->GetQuad(8).v[2].tx, 1.0f);
}

TEST_F(ExpandingSpriteTest, SizeRules)
{
    struct Case {
        bool limit;
        bool fit;  // FitWidth / FitHeight with the margin, else SetWidth / SetHeight
        float value, margin;
        float width, height;
    };
    // On a 64 x 32 texture.
    const Case cases[] = {
        {true, false, 10.0f, 0.0f, 64.0f, 32.0f},   // never below the texture
        {true, false, 100.0f, 0.0f, 100.0f, 100.0f},
        {false, false, 10.0f, 0.0f, 10.0f, 10.0f},
        {false, true, 40.0f, 50.0f, 90.0f, 90.0f},  // 40 > 14 and > -18: grows by the margin
        {false, true, 10.0f, 50.0f, 10.0f, 60.0f},  // 10 > -18 for the height only
        {false, true, 5.0f, 10.0f, 5.0f, 5.0f},     // neither above 54 nor 22
        {false, true, 30.0f, 10.0f, 30.0f, 40.0f},
    };
    HTEXTURE tex = Blank(64, 32);
    for (const Case& c : cases) {
        intrusive_ptr<ExpandingSprite> frame(new ExpandingSprite(tex));
        frame->SetLimitToTexture(c.limit);
        if (c.fit) {
            frame->FitWidth(c.value, c.margin);
            frame->FitHeight(c.value, c.margin);
        } else {
            frame->SetWidth(c.value);
            frame->SetHeight(c.value);
        }
        EXPECT_FLOAT_EQ(frame->GetExpandedWidth(), c.width) << "case " << (&c - cases);
        EXPECT_FLOAT_EQ(frame->GetExpandedHeight(), c.height) << "case " << (&c - cases);
    }
}

TEST_F(ExpandingSpriteTest, CornersKeepTheirSizeWhileTheMiddleStretches)
{
    intrusive_ptr<ExpandingSprite> frame(new ExpandingSprite(FrameTexture(), hgeVector(100.0f, 100.0f), 100.0f, 60.0f));
    Draw(*frame);
    struct Case {
        int x, y;
        uint32_t rgb;
    };
    // Corners of 3 x 3 pixels at the four ends of 100..199 x 100..159.
    const Case cases[] = {
        {101, 101, kFrameRed},   {198, 101, kFrameRed},   {101, 158, kFrameRed},   {198, 158, kFrameRed},
        {150, 101, kFrameGreen}, {150, 158, kFrameGreen}, {101, 130, kFrameGreen}, {198, 130, kFrameGreen},
        {150, 130, kFrameGreen}, {120, 120, kFrameGreen}, {99, 130, 0u},      {200, 130, 0u},
        {150, 99, 0u},      {150, 160, 0u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y), c.rgb) << c.x << "," << c.y;
    EXPECT_EQ(LitRun(101, 95, 210), std::make_pair(100, 199));

    // Wider: the corners stay three pixels, the top edge takes the rest
    // (its ends blend into the corners under filtering).
    frame->SetWidth(300.0f);
    Draw(*frame);
    EXPECT_EQ(Pixel(398, 101), kFrameRed);
    EXPECT_EQ(Pixel(250, 101), kFrameGreen);
    EXPECT_EQ(LitRun(101, 95, 410), std::make_pair(100, 399));
}

TEST_F(ExpandingSpriteTest, LayoutIsKeptUntilAMarkingChange)
{
    intrusive_ptr<ExpandingSprite> frame(new ExpandingSprite(FrameTexture(), hgeVector(100.0f, 100.0f), 40.0f, 40.0f));
    Draw(*frame);
    EXPECT_FALSE(frame->IsLayoutDirty());
    // A move that does not mark the layout leaves the frame where it was.
    frame->SetX(300.0f);
    Draw(*frame);
    EXPECT_EQ(Pixel(101, 101), kFrameRed);
    EXPECT_EQ(Pixel(301, 101), 0u);
    frame->SetPos(hgeVector(300.0f, 100.0f));
    Draw(*frame);
    EXPECT_EQ(Pixel(101, 101), 0u);
    EXPECT_EQ(Pixel(301, 101), kFrameRed);
}

TEST_F(ExpandingSpriteTest, AlphaOverrideWinsOverTheGivenAlpha)
{
    intrusive_ptr<ExpandingSprite> frame(new ExpandingSprite(FrameTexture(), hgeVector(100.0f, 100.0f), 40.0f, 40.0f));
    struct Case {
        float override;
        uint8_t given;
        uint8_t alpha;
    };
    const Case cases[] = {{200.0f, 128, 200}, {-1.0f, 128, 128}, {-1.0f, 255, 255}};
    for (const Case& c : cases) {
        frame->SetAlphaOverride(c.override);
        frame->ApplyAlpha(c.given);
        EXPECT_EQ(frame->GetAlpha(), c.alpha);
        Draw(*frame);
        const int red = static_cast<int>(Pixel(101, 101) >> 16);
        EXPECT_NEAR(red, c.alpha, 2) << "case " << (&c - cases);
    }
}

TEST_F(ExpandingSpriteTest, WithoutTextureTheFallbackSpriteFillsTheObjectsSize)
{
    hgeSprite* fallback = MakeSprite(8, 8);
    intrusive_ptr<ExpandingSprite> frame(new ExpandingSprite(fallback));
    frame->SetPos(hgeVector(100.0f, 100.0f));
    frame->SetSize(30.0f, 20.0f);
    Draw(*frame);
    EXPECT_EQ(Pixel(105, 105), 0xFFFFFFu);
    EXPECT_EQ(LitRun(110, 95, 140), std::make_pair(100, 129));

    intrusive_ptr<ExpandingSprite> bare(new ExpandingSprite);
    bare->SetPos(hgeVector(300.0f, 100.0f));
    bare->SetSize(30.0f, 20.0f);
    bare->Release();
    Draw(*bare);
    EXPECT_EQ(LitRun(110, 290, 340), std::make_pair(-1, -1));
}

}  // namespace
