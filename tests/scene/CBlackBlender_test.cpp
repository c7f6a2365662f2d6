// The screen fade: its steps on engine timer 1, the notices it sends on
// the bus, the hold while the game flow switches, and the black quad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneDrawKit.h"
#include "objects/CEventsManager.h"
#include "scene/CBlackBlender.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"

namespace {

// Hears the blender's two notices, in order, tagged with the update in
// which they came.
struct Notices : CEventObject {
    std::vector<std::string> heard;
    int update = 0;

    explicit Notices(CBlackBlender& blender)
    {
        CEventsManager::AddListener(1, CBlackBlender::kEventBlack, &blender, this, OnBlack, false);
        CEventsManager::AddListener(1, CBlackBlender::kEventEnded, &blender, this, OnEnded, false);
    }
    static void OnBlack(void*, void* context)
    {
        auto* self = static_cast<Notices*>(static_cast<CEventObject*>(context));
        self->heard.push_back("black@" + std::to_string(self->update));
    }
    static void OnEnded(void*, void* context)
    {
        auto* self = static_cast<Notices*>(static_cast<CEventObject*>(context));
        self->heard.push_back("end@" + std::to_string(self->update));
    }
    void Step(CBlackBlender& blender)
    {
        ++update;
        blender.Update(123.0f);  // the argument is not used
    }
};

bool g_hold = false;

class HoldingStage : public StageLink {
public:
    bool HoldScreenFade() override { return g_hold; }
};

class BlackBlender : public scenekit::DrawBench {
protected:
    void SetUp() override
    {
        DrawBench::SetUp();
        g_hold = false;
        g_skipFade = 0;
        savedMax = FrameMaxFadeAlpha;
    }
    void TearDown() override
    {
        g_skipFade = 0;
        FrameMaxFadeAlpha = savedMax;
        DrawBench::TearDown();
    }

    HoldingStage stage;
    ScopedBind<StageLink> stageBind{stage};
    int savedMax = 0;
};

TEST_F(BlackBlender, DarkensThenClearsWithOneNoticeEach)
{
    scenekit::TimerDeltas deltas(engine, 0.25f);
    engine->Timer_SetDelta(0.0f, 0);  // the game timer does not drive it
    CBlackBlender blender;
    Notices notices(blender);
    blender.Start(false, false, false);
    EXPECT_EQ(blender.GetState(), CBlackBlender::kDarkening);

    // 300 a second at a quarter second: 75, 150, 225, then 255 (arrival).
    const float darkening[] = {75.0f, 150.0f, 225.0f, 255.0f};
    for (float alpha : darkening) {
        notices.Step(blender);
        EXPECT_EQ(blender.GetAlpha(), alpha);
    }
    EXPECT_EQ(blender.GetState(), CBlackBlender::kClearing);
    EXPECT_TRUE(notices.heard.empty());  // told on the next step, before clearing

    const float clearing[] = {180.0f, 105.0f, 30.0f, 0.0f};
    for (float alpha : clearing) {
        notices.Step(blender);
        EXPECT_EQ(blender.GetAlpha(), alpha);
    }
    EXPECT_EQ(blender.GetState(), CBlackBlender::kFinishing);
    notices.Step(blender);
    EXPECT_EQ(blender.GetState(), CBlackBlender::kIdle);
    notices.Step(blender);
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"black@5", "end@9"}));
}

TEST_F(BlackBlender, ClearStartVariants)
{
    scenekit::TimerDeltas deltas(engine, 0.1f);
    struct Case {
        bool silent;
        bool keepAlpha;
        float alphaBefore;
        float alphaAfterStart;
        std::vector<std::string> heard;  // after the start and three steps
    };
    const Case cases[] = {
        {false, false, 0.0f, 255.0f, {"black@0"}},
        // Silent and kept at 0: finishing on the first step, ended on the next.
        {true, true, 0.0f, 0.0f, {"end@2"}},
        {true, true, 40.0f, 40.0f, {"end@3"}},
    };
    for (const Case& c : cases) {
        CBlackBlender blender;
        Notices notices(blender);
        blender.SetAlpha(c.alphaBefore);
        blender.Start(true, c.silent, c.keepAlpha, 300.0f);
        EXPECT_EQ(blender.GetState(), CBlackBlender::kClearing);
        EXPECT_EQ(blender.GetAlpha(), c.alphaAfterStart);
        for (int k = 0; k < 3; ++k)
            notices.Step(blender);
        EXPECT_EQ(notices.heard, c.heard) << c.silent << c.keepAlpha << c.alphaBefore;
    }
}

TEST_F(BlackBlender, HeldBlackWhileTheFlowSwitchesTellsOnce)
{
    scenekit::TimerDeltas deltas(engine, 1.0f);
    CBlackBlender blender;
    Notices notices(blender);
    blender.Start(false, false, false, 300.0f);
    g_hold = true;
    for (int k = 0; k < 6; ++k)
        notices.Step(blender);
    EXPECT_EQ(blender.GetAlpha(), 255.0f);
    EXPECT_EQ(blender.GetState(), CBlackBlender::kClearing);
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"black@2"}));

    g_hold = false;
    notices.Step(blender);
    EXPECT_EQ(blender.GetAlpha(), 0.0f);
    notices.Step(blender);
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"black@2", "end@8"}));
}

TEST_F(BlackBlender, SkipFlagEndsADarkeningFadeAtOnce)
{
    scenekit::TimerDeltas deltas(engine, 0.25f);
    CBlackBlender blender;
    Notices notices(blender);
    blender.Start(false, false, false);
    notices.Step(blender);
    g_skipFade = 1;
    notices.Step(blender);
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"black@2", "end@2"}));
    EXPECT_EQ(blender.GetAlpha(), 75.0f);  // stays where it was
    EXPECT_EQ(blender.GetState(), CBlackBlender::kIdle);
    EXPECT_EQ(g_skipFade, 0);

    // Reset and Cancel are silent.
    blender.Start(false, false, false);
    notices.Step(blender);
    EXPECT_TRUE(blender.Cancel());
    EXPECT_EQ(blender.GetAlpha(), 0.0f);
    blender.Reset();
    notices.Step(blender);
    EXPECT_EQ(blender.GetState(), CBlackBlender::kIdle);
    EXPECT_EQ(notices.heard.size(), 2u);
}

TEST_F(BlackBlender, RenderCoversTheScreenAndRecordsTheFramesLargestAlpha)
{
    engine->Gfx_Clear(0xFFFFFFFFu);
    CBlackBlender blender;
    FrameMaxFadeAlpha = 7;
    blender.Render();  // alpha 0: nothing, and the record stays
    EXPECT_EQ(FrameMaxFadeAlpha, 7);
    EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);

    blender.SetAlpha(128.7f);
    blender.Render();
    EXPECT_EQ(FrameMaxFadeAlpha, 128);
    for (auto [x, y] : {std::pair{0, 0}, {1023, 767}, {512, 384}}) {
        const int grey = static_cast<int>(Pixel(x, y) & 0xFF);
        EXPECT_NEAR(grey, 127, 2) << x << "," << y;
    }
    CBlackBlender lighter;
    lighter.SetAlpha(20.0f);
    lighter.Render();
    EXPECT_EQ(FrameMaxFadeAlpha, 128);
}

}  // namespace
