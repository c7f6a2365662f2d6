// The main loop: frame steps, timers, callbacks and suspension while
// inactive.
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/HGE_Impl.h"
#include "engine/core/frame_timing.h"
#include "support/EngineFixture.h"

namespace {

// ------------------------------------------------------------ frame step --

struct StepCase {
    uint32_t measuredMs;
    uint32_t fixedMs;
    bool runFrame;
    bool sleep;
    float delta;
    float rawDelta;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.measuredMs << " ms, interval " << c.fixedMs << " ms";
}

class FrameStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FrameStepTest, FollowsTheClampAndIntervalRules)
{
    const StepCase& c = GetParam();
    const FrameStep step = ComputeFrameStep(c.measuredMs, c.fixedMs);
    EXPECT_EQ(step.runFrame, c.runFrame);
    EXPECT_EQ(step.sleep, c.sleep);
    if (c.runFrame) {
        EXPECT_FLOAT_EQ(step.delta, c.delta);
        EXPECT_FLOAT_EQ(step.rawDelta, c.rawDelta);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrameStepTest,
    ::testing::Values(
        // A stall is replaced by one ordinary step; the raw step keeps it.
        StepCase{250, 0, true, false, 0.01f, 0.25f},
        StepCase{250, 20, true, false, 0.02f, 0.25f},
        StepCase{201, 0, true, false, 0.01f, 0.201f},
        // Exactly 0.2 s is not a stall.
        StepCase{200, 0, true, false, 0.2f, 0.2f},
        StepCase{1, 0, true, false, 0.001f, 0.001f},
        StepCase{16, 0, true, false, 0.016f, 0.016f},
        // With a 20 ms interval: nap while the frame is more than 3 ms away.
        StepCase{16, 20, false, true, 0.0f, 0.0f},
        StepCase{17, 20, false, false, 0.0f, 0.0f},
        StepCase{18, 20, false, false, 0.0f, 0.0f},
        StepCase{1, 20, false, true, 0.0f, 0.0f},
        StepCase{20, 20, true, false, 0.02f, 0.02f},
        StepCase{21, 20, true, false, 0.021f, 0.021f}),
    [](const ::testing::TestParamInfo<StepCase>& info) {
        return std::to_string(info.param.measuredMs) + "ms_interval" +
               std::to_string(info.param.fixedMs);
    });

// ----------------------------------------------------------- the loop --

std::vector<std::string>* g_calls = nullptr;

bool RecordRender()
{
    g_calls->push_back("render");
    return true;  // ignored by the loop
}

int g_focusLost = 0;
int g_focusGained = 0;
bool CountFocusLost()
{
    ++g_focusLost;
    return false;
}
bool CountFocusGained()
{
    ++g_focusGained;
    return false;
}

TEST(HGE_Impl_loop, RunsFrameThenRenderOncePerPass)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    std::vector<std::string> calls;
    g_calls = &calls;
    hge->System_SetStateFunc(HGE_RENDERFUNC, RecordRender);

    const uint32_t framesBefore = hge->GetFrameNumber();
    const test::RunResult run = test::RunFrames(4, [&](int) { calls.push_back("frame"); });
    hge->System_SetStateFunc(HGE_RENDERFUNC, nullptr);
    g_calls = nullptr;

    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.frames, 4);
    // The last frame ends the loop, so its render does not run.
    const std::vector<std::string> expected = {"frame", "render", "frame", "render",
                                               "frame", "render", "frame"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(hge->GetFrameNumber() - framesBefore, 4u);
    // The loop leaves the engine inactive until the next start.
    EXPECT_FALSE(hge->IsActive());
}

TEST(HGE_Impl_loop, TimersAdvanceByTheFrameStepAndPausedTimersStandStill)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);

    const float game0 = hge->Timer_GetTime(0);
    const float real0 = hge->Timer_GetTime(1);
    float sum = 0.0f;
    test::RunFrames(5, [&](int) {
        const float d = hge->Timer_GetDelta(1);
        EXPECT_GT(d, 0.0f);
        EXPECT_LE(d, 0.2f);  // clamped
        EXPECT_GE(hge->Timer_GetRawDelta(), 0.001f);
        // Each timer's delta is the step its own time took, so rounding
        // may differ in the last bits between timers.
        EXPECT_NEAR(hge->Timer_GetDelta(0), d, 1e-5f);
        sum += d;
    });
    EXPECT_GT(hge->Timer_GetTime(0), game0);
    EXPECT_NEAR(hge->Timer_GetTime(1) - real0, sum, 1e-4f);

    hge->Timer_Pause(0);
    const float paused = hge->Timer_GetTime(0);
    const float real1 = hge->Timer_GetTime(1);
    test::RunFrames(3, [&](int) { EXPECT_EQ(hge->Timer_GetDelta(0), 0.0f); });
    hge->Timer_Resume(0);
    EXPECT_EQ(hge->Timer_GetTime(0), paused);
    EXPECT_GT(hge->Timer_GetTime(1), real1);
}

TEST(HGE_Impl_loop, FrameLimitKeepsFramesAtLeastOneIntervalApart)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    hge->System_SetStateInt(HGE_FPS, 50);  // 20 ms
    std::vector<float> raw;
    test::RunFrames(3, [&](int) { raw.push_back(hge->Timer_GetRawDelta()); });
    hge->System_SetStateInt(HGE_FPS, 0);
    ASSERT_EQ(raw.size(), 3u);
    for (float r : raw)
        EXPECT_GE(r, 0.02f);
}

TEST(HGE_Impl_loop, InactiveEngineRunsNoFramesAndReactivationReportsTheMouse)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    g_focusLost = g_focusGained = 0;
    hge->System_SetStateFunc(HGE_FOCUSLOSTFUNC, CountFocusLost);
    hge->System_SetStateFunc(HGE_FOCUSGAINFUNC, CountFocusGained);
    ASSERT_FALSE(hge->System_GetStateBool(HGE_DONTSUSPEND));

    // Put the cursor somewhere known; the reactivation reports it there.
    hge->Input_SetMousePos(123.0f, 45.0f, false);

    // Four passes, one message each; only the last one finds the engine
    // active again.
    test::InjectActivate(false);
    test::InjectKey('K', true);
    test::InjectKey('K', false);
    test::InjectActivate(true);

    const uint32_t frameBefore = hge->GetFrameNumber();
    const float timeBefore = hge->Timer_GetTime(1);
    std::vector<hgeInputEvent> events;
    bool keySeen = true;
    float frameDelta = -1.0f;
    const test::RunResult run = test::RunFrames(1, [&](int) {
        frameDelta = hge->Timer_GetDelta(1);
        hgeInputEvent ev;
        while (hge->Input_GetEvent(&ev))
            events.push_back(ev);
        keySeen = hge->Input_KeyDown('K') || hge->Input_KeyUp('K');
    });
    hge->System_SetStateFunc(HGE_FOCUSLOSTFUNC, nullptr);
    hge->System_SetStateFunc(HGE_FOCUSGAINFUNC, nullptr);

    EXPECT_EQ(run.frames, 1);
    // The suspended passes neither count nor move the clocks.
    EXPECT_EQ(hge->GetFrameNumber() - frameBefore, 1u);
    EXPECT_FLOAT_EQ(hge->Timer_GetTime(1) - timeBefore, frameDelta);
    EXPECT_EQ(g_focusLost, 1);
    EXPECT_EQ(g_focusGained, 1);
    // Keys pressed while away leave no trace; one mouse-move tells where the
    // cursor is now.
    EXPECT_FALSE(keySeen);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, INPUT_MOUSEMOVE);
    EXPECT_EQ(events[0].key, 0);
    EXPECT_EQ(events[0].x, 123.0f);
    EXPECT_EQ(events[0].y, 45.0f);
}

TEST(HGE_Impl_loop, KeepRunningWhileInactiveRunsFrames)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    hge->System_SetStateBool(HGE_DONTSUSPEND, true);
    test::InjectActivate(false);
    test::InjectKey('K', true);
    std::vector<bool> active;
    bool keySeen = false;
    const test::RunResult run = test::RunFrames(3, [&](int) {
        active.push_back(hge->IsActive());
        keySeen = keySeen || hge->Input_KeyDown('K');
    });
    hge->System_SetStateBool(HGE_DONTSUSPEND, false);
    test::InjectKey('K', false);
    test::RunFrames(1);

    EXPECT_EQ(run.frames, 3);
    EXPECT_EQ(active, (std::vector<bool>{false, false, false}));
    // Frames run, but input still needs the focus.
    EXPECT_FALSE(keySeen);
}

TEST(HGE_Impl_loop, QuitEndsTheLoopUntilTheNextInitiate)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    test::InjectQuit();
    EXPECT_EQ(test::RunFrames(5).frames, 0);
    // The quit stays requested: a second start returns at once.
    const test::RunResult again = test::RunFrames(5);
    EXPECT_TRUE(again.started);
    EXPECT_EQ(again.frames, 0);

    test::RestartEngine();
    EXPECT_EQ(test::RunFrames(2).frames, 2);
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HGE_Impl_loop, StartRefusesWithoutFrameFunction)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    const std::string log = test::ScratchDir() + "/start.log";
    hge->System_SetStateString(HGE_LOGFILE, log.c_str());
    const hgeCallback frame = hge->System_GetStateFunc(HGE_FRAMEFUNC);
    hge->System_SetStateFunc(HGE_FRAMEFUNC, nullptr);

    const bool started = hge->System_Start();

    hge->System_SetStateFunc(HGE_FRAMEFUNC, frame);
    hge->System_SetStateString(HGE_LOGFILE, test::EngineLogPath().c_str());
    EXPECT_FALSE(started);
    EXPECT_EQ(ReadAll(log), "System_Start: No frame function defined\n");
    EXPECT_FALSE(hge->IsActive());
}

}  // namespace
