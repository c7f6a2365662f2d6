// Animations: frame stepping in every mode, the random pause before the
// frames start, the wrapped flag, frame selection (wrapping modulo the
// count and into the rows below on the texture) and degenerate frame
// counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/HGE_Impl.h"
#include "engine/render/hgeAnimation.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"

namespace {

class Animation : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = test::SharedEngine();
        ASSERT_NE(engine, nullptr);
    }
    void TearDown() override
    {
        if (!engine)
            return;
        for (HTEXTURE t : textures)
            engine->Texture_Free(t);
    }
    HTEXTURE Texture(int w, int h, const std::vector<uint8_t>* rgba = nullptr)
    {
        HTEXTURE t = engine->Texture_Create(w, h, 0, 0);
        if (t && rgba)
            engine->Texture_SetPixels(t, 0, 0, rgba->data(), w, h, w * 4);
        textures.push_back(t);
        return t;
    }

    HGE_Impl* engine = nullptr;
    std::vector<HTEXTURE> textures;
};

// The frames seen after each update, one digit a frame.
std::string Steps(hgeAnimation& anim, int updates, float dt)
{
    std::string seen;
    for (int i = 0; i < updates; ++i) {
        anim.Update(dt);
        seen += std::to_string(anim.GetFrame());
    }
    return seen;
}

struct ModeCase {
    const char* name;
    int mode;
    float fps;
    float dt;        // every update after the one that starts the clock
    int updates;
    const char* frames;  // after each of those updates
    bool playing;        // afterwards
};

TEST_F(Animation, FramesStepByMode)
{
    // Four frames; a quarter of a second a frame unless said otherwise.
    const ModeCase cases[] = {
        {"forward, once", HGEANIM_FWD | HGEANIM_NOLOOP, 4, 0.25f, 5, "12333", false},
        {"reverse, once", HGEANIM_REV | HGEANIM_NOLOOP, 4, 0.25f, 5, "21000", false},
        {"ping-pong, once", HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_NOLOOP, 4, 0.25f, 8, "12321000", false},
        {"reverse ping-pong, once", HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_NOLOOP, 4, 0.25f, 8, "21012333", false},
        {"forward loop", HGEANIM_FWD | HGEANIM_LOOP, 4, 0.25f, 6, "123012", true},
        {"reverse loop", HGEANIM_REV | HGEANIM_LOOP, 4, 0.25f, 6, "210321", true},
        {"ping-pong loop", HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_LOOP, 4, 0.25f, 9, "123210123", true},
        {"reverse ping-pong loop", HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_LOOP, 4, 0.25f, 9, "210123210", true},
        {"half a frame an update", HGEANIM_FWD | HGEANIM_LOOP, 4, 0.125f, 6, "011223", true},
        {"several frames in one update", HGEANIM_FWD | HGEANIM_LOOP, 8, 0.375f, 3, "321", true},
        {"ping-pong, 2.5 s in one update", HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_LOOP, 4, 2.5f, 1, "2", true},
        {"once, run past the end in one update", HGEANIM_FWD | HGEANIM_NOLOOP, 4, 5.0f, 1, "3", false},
    };
    for (const ModeCase& c : cases) {
        hgeAnimation anim(nullptr, 4, c.fps, 0, 0, 1, 1);
        anim.SetMode(c.mode);
        anim.Play();
        EXPECT_EQ(anim.GetFrame(), (c.mode & HGEANIM_REV) ? 3 : 0) << c.name;
        anim.Update(c.dt);  // starts the clock; no frame yet
        EXPECT_EQ(anim.GetFrame(), (c.mode & HGEANIM_REV) ? 3 : 0) << c.name;
        EXPECT_EQ(Steps(anim, c.updates, c.dt), c.frames) << c.name;
        EXPECT_EQ(anim.IsPlaying(), c.playing) << c.name;
    }
}

TEST_F(Animation, StoppedAnimationsStandStillUntilPlayedOrResumed)
{
    hgeAnimation anim(nullptr, 4, 4, 0, 0, 1, 1);
    EXPECT_FALSE(anim.IsPlaying()) << "made stopped";
    EXPECT_EQ(Steps(anim, 3, 0.25f), "000");

    anim.Play();
    EXPECT_EQ(Steps(anim, 3, 0.25f), "012");
    anim.Stop();
    EXPECT_EQ(Steps(anim, 2, 0.25f), "22");
    anim.Resume();
    EXPECT_EQ(Steps(anim, 2, 0.25f), "30");

    // A finished once-through animation starts again from the top.
    anim.SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    EXPECT_EQ(Steps(anim, 4, 0.25f), "1233");
    EXPECT_FALSE(anim.IsPlaying());
    anim.Play();
    EXPECT_EQ(anim.GetFrame(), 0);
    EXPECT_EQ(Steps(anim, 2, 0.25f), "01");

    anim.SetSpeed(8);
    EXPECT_FLOAT_EQ(anim.GetSpeed(), 8.0f);
    EXPECT_EQ(Steps(anim, 2, 0.25f), "33");
}

TEST_F(Animation, SetModeTurnsTheDirectionAndRewinds)
{
    hgeAnimation anim(nullptr, 5, 4, 0, 0, 1, 1);
    anim.SetFrame(2);
    anim.SetMode(HGEANIM_REV | HGEANIM_LOOP);
    EXPECT_EQ(anim.GetFrame(), 2) << "no rewind";
    EXPECT_EQ(anim.GetDirection(), -1);
    anim.SetMode(HGEANIM_REV | HGEANIM_LOOP, true);
    EXPECT_EQ(anim.GetFrame(), 4);
    anim.SetMode(HGEANIM_FWD | HGEANIM_LOOP, true);
    EXPECT_EQ(anim.GetFrame(), 0);
    EXPECT_EQ(anim.GetDirection(), 1);
}

TEST_F(Animation, PauseRunsOutBeforeTheFramesAdvance)
{
    // Limits (1, 1): the pause drawn by SetDelayLimits runs out first, the
    // update past it draws another, and the frames wait for that one too.
    hgeAnimation anim(nullptr, 8, 10, 0, 0, 1, 1);
    anim.SetDelayLimits(1, 1);
    EXPECT_FLOAT_EQ(anim.GetDelay(), 1.0f);
    anim.Play();
    int firstMove = 0;
    for (int i = 1; i <= 40 && firstMove == 0; ++i) {
        anim.Update(0.1f);
        if (anim.GetFrame() != 0)
            firstMove = i;
    }
    EXPECT_GE(firstMove, 20);
    EXPECT_LE(firstMove, 23);

    // Limits (0, 0): the first update starts the clock, the second moves.
    hgeAnimation quick(nullptr, 8, 10, 0, 0, 1, 1);
    quick.SetDelayLimits(0, 0);
    quick.Play();
    EXPECT_EQ(Steps(quick, 3, 0.1f), "012");

    // A stop at the end draws a new pause, and Play does not clear it.
    hgeAnimation once(nullptr, 2, 4, 0, 0, 1, 1);
    once.SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    once.SetDelayLimits(0.5f, 0.5f);
    once.Play();
    // Pause, pause over (clock starts, new pause), pause, frame, end.
    EXPECT_EQ(Steps(once, 5, 0.25f), "00011");
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FLOAT_EQ(once.GetDelay(), 0.5f);
    once.Play();
    EXPECT_EQ(Steps(once, 4, 0.25f), "0001");
}

TEST_F(Animation, WrappedFlagMarksTheUpdateThatReturnsToFrameZero)
{
    hgeAnimation anim(nullptr, 3, 4, 0, 0, 1, 1);
    anim.Play();
    std::string flags;
    for (int i = 0; i < 7; ++i) {
        anim.Update(0.25f);
        flags += anim.IsWrapped() ? 'W' : '.';
    }
    // Frames after each update: 0 (clock starts) 1 2 0 1 2 0.
    EXPECT_EQ(flags, "...W..W");
    anim.Stop();
    anim.Update(0.25f);
    EXPECT_TRUE(anim.IsWrapped()) << "kept until an update gets past the pause";
    anim.Resume();
    anim.SetDelay(1.0f);
    anim.Update(0.25f);
    EXPECT_TRUE(anim.IsWrapped()) << "still pausing";
    anim.SetDelay(0.0f);
    anim.Update(0.25f);
    EXPECT_EQ(anim.GetFrame(), 1);
    EXPECT_FALSE(anim.IsWrapped());
}

TEST_F(Animation, SetFrameWrapsByTheCount)
{
    hgeAnimation anim(nullptr, 6, 10, 0, 0, 1, 1);
    const std::pair<int, int> cases[] = {{0, 0}, {5, 5}, {6, 0}, {13, 1}, {-1, 5}, {-7, 5}, {-6, 0}};
    for (const auto& [asked, shown] : cases) {
        anim.SetFrame(asked);
        EXPECT_EQ(anim.GetFrame(), shown) << asked;
    }
}

TEST_F(Animation, FrameCountBelowOneCountsAsOne)
{
    for (int frames : {0, -3}) {
        hgeAnimation anim(nullptr, frames, 10, 0, 0, 1, 1);
        EXPECT_EQ(anim.GetFrames(), 1) << frames;
        anim.SetFrame(5);
        EXPECT_EQ(anim.GetFrame(), 0) << frames;
        for (int mode = 0; mode < 8; ++mode) {
            anim.SetMode(mode, true);
            anim.Play();
            EXPECT_EQ(Steps(anim, 4, 0.25f), "0000") << frames << " mode " << mode;
        }
    }
    hgeAnimation later(nullptr, 4, 10, 0, 0, 1, 1);
    later.SetFrames(0);
    EXPECT_EQ(later.GetFrames(), 1);
    later.SetFrame(-1);
    EXPECT_EQ(later.GetFrame(), 0);
}

// One colour for each 32 x 32 cell of a 128 x 64 sheet: the frame number
// it holds when frames run left to right, top row first.
constexpr uint32_t kCellColours[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                      0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF, 0xFF808080};

std::vector<uint8_t> CellSheet()
{
    std::vector<uint8_t> rgba(128 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) {
            const uint32_t c = kCellColours[(y / 32) * 4 + x / 32];
            uint8_t* p = &rgba[(static_cast<size_t>(y) * 128 + x) * 4];
            p[0] = (c >> 16) & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = c & 0xFF;
            p[3] = 0xFF;
        }
    }
    return rgba;
}

TEST_F(Animation, FramesRunOnIntoTheRowsBelow)
{
    const std::vector<uint8_t> sheet = CellSheet();
    HTEXTURE tex = Texture(128, 64, &sheet);
    ASSERT_NE(tex, nullptr);
    hgeAnimation anim(tex, 8, 10, 0, 0, 32, 32);
    ASSERT_TRUE(engine->Gfx_BeginScene());
    engine->Gfx_Clear(0xFF000000);
    for (int frame = 0; frame < 8; ++frame) {
        anim.SetFrame(frame);
        anim.Render(static_cast<float>(40 * frame), 600);
    }
    test::FlushBatch();
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_EQ(test::BackBufferPixel(40 * frame + 16, 616), kCellColours[frame]) << "frame " << frame;
    engine->Gfx_EndScene();

    // The texture coordinates of frame 6: second row, third column.
    anim.SetFrame(6);
    const hgeQuad& q = anim.GetQuad();
    EXPECT_FLOAT_EQ(q.v[0].tx, 64 / 128.0f);
    EXPECT_FLOAT_EQ(q.v[0].ty, 32 / 64.0f);
    EXPECT_FLOAT_EQ(q.v[2].tx, 96 / 128.0f);
    EXPECT_FLOAT_EQ(q.v[2].ty, 64 / 64.0f);

    // A flipped animation stays flipped from frame to frame.
    anim.SetFlip(true, false);
    anim.SetFrame(1);
    EXPECT_FLOAT_EQ(anim.GetQuad().v[0].tx, 64 / 128.0f);
    EXPECT_FLOAT_EQ(anim.GetQuad().v[1].tx, 32 / 128.0f);
}

TEST_F(Animation, StripStartingInsideTheSheetWrapsToTheLeftEdge)
{
    // Frames of 32 from x 64 in a 128-pixel sheet: frames 0 and 1 on the
    // first row, then the row below from its left edge.
    HTEXTURE tex = Texture(128, 64);
    ASSERT_NE(tex, nullptr);
    hgeAnimation anim(tex, 6, 10, 64, 0, 32, 32);
    const struct {
        int frame;
        float left, top;
    } cases[] = {{0, 64, 0}, {1, 96, 0}, {2, 0, 32}, {3, 32, 32}, {5, 96, 32}};
    for (const auto& c : cases) {
        anim.SetFrame(c.frame);
        EXPECT_FLOAT_EQ(anim.GetQuad().v[0].tx, c.left / 128.0f) << c.frame;
        EXPECT_FLOAT_EQ(anim.GetQuad().v[0].ty, c.top / 64.0f) << c.frame;
    }
    float x = 0;
    anim.GetTextureRect(&x, nullptr, nullptr, nullptr);
    EXPECT_EQ(x, 64.0f) << "the texture rectangle stays where the strip starts";
}

TEST_F(Animation, FramesWiderThanTheImageAreCut)
{
    HTEXTURE tex = Texture(64, 16);
    ASSERT_NE(tex, nullptr);
    hgeAnimation anim(tex, 3, 10, 0, 0, 100, 16);
    EXPECT_EQ(anim.GetWidth(), 64.0f) << "narrowed to the image";
    EXPECT_FLOAT_EQ(anim.GetQuad().v[2].tx, 1.0f);
    anim.SetFrame(2);
    EXPECT_EQ(anim.GetFrame(), 2);

    // Under one pixel wide there is no frame to show: nothing changes.
    hgeAnimation thin(tex, 3, 10, 0, 0, 0.5f, 16);
    thin.SetFrame(2);
    EXPECT_EQ(thin.GetFrame(), 0);
}

TEST_F(Animation, SetFrameExtentUsesTheGivenFrameSize)
{
    HTEXTURE tex = Texture(64, 64);
    ASSERT_NE(tex, nullptr);
    hgeAnimation anim(tex, 4, 10, 0, 0, 16, 16);
    anim.SetFrame(2);
    anim.SetFrameExtent(99, 99, 8, 8);
    const hgeQuad& q = anim.GetQuad();
    EXPECT_FLOAT_EQ(q.v[0].tx, 16 / 64.0f);
    EXPECT_FLOAT_EQ(q.v[0].ty, 0.0f);
    EXPECT_FLOAT_EQ(q.v[2].tx, 24 / 64.0f);
    EXPECT_FLOAT_EQ(q.v[2].ty, 8 / 64.0f);
    EXPECT_EQ(anim.GetWidth(), 16.0f);
    EXPECT_EQ(anim.GetFrame(), 2);
}

TEST_F(Animation, CopiesPlayOnTheirOwn)
{
    hgeAnimation anim(nullptr, 4, 4, 0, 0, 1, 1);
    anim.SetMode(HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_LOOP);
    anim.Play();
    Steps(anim, 4, 0.25f);  // frame 3, about to turn
    hgeAnimation copy(anim);
    EXPECT_EQ(Steps(copy, 2, 0.25f), "21");
    EXPECT_EQ(anim.GetFrame(), 3);
    EXPECT_EQ(Steps(anim, 1, 0.25f), "2");
}

}  // namespace
