// Timers, the time scale, the random generator and the power status.
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "HGE_ImplTestAccess.h"
#include "engine/core/HGE_Impl.h"

namespace {

// Puts the timers and the time scale back the way the test found them.
class HGE_ImplTimer : public ::testing::Test {
protected:
    void TearDown() override
    {
        hge->Timer_SetTimeScale(1.0f);
        for (int i = 0; i < 10; ++i)
            hge->Timer_Resume(i);
    }
    EngineRef hge;
};

TEST_F(HGE_ImplTimer, IndicesOutsideTheTenAnswerTheirDefaults)
{
    EXPECT_EQ(hge->Timer_GetTime(10), -1.0f);
    EXPECT_EQ(hge->Timer_GetTime(-1), -1.0f);
    EXPECT_EQ(hge->Timer_GetDelta(-1), 0.0f);
    EXPECT_EQ(hge->Timer_GetDelta(10), 0.0f);
    EXPECT_TRUE(hge->Timer_IsPaused(12));
    EXPECT_TRUE(hge->Timer_IsPaused(-3));

    hge->Timer_Pause(10);
    hge->Timer_SetDelta(0.5f, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(hge->Timer_IsPaused(i)) << "timer " << i;
}

TEST_F(HGE_ImplTimer, TimeScaleScalesOnlyTheDelta)
{
    const float t0 = hge->Timer_GetTime(0);
    hge->Timer_SetTimeScale(0.5f);
    HGE_ImplTestAccess::AdvanceTimers(hge.get(), 0.02f);

    const float expectedTime = t0 + 0.02f;
    EXPECT_EQ(hge->Timer_GetTime(0), expectedTime);
    // The delta is the step the float time really took.
    EXPECT_EQ(hge->Timer_GetDelta(0), (expectedTime - t0) * 0.5f);
    if (t0 == 0.0f) {
        EXPECT_FLOAT_EQ(hge->Timer_GetDelta(0), 0.01f);
    }
}

TEST_F(HGE_ImplTimer, DeltaIsTheExactStepOfTheFloatTime)
{
    // At a large time a small step is rounded; the delta follows the time.
    // Only timer 3 runs, so the others keep sane times for later tests.
    for (int i = 0; i < 10; ++i) {
        if (i != 3)
            hge->Timer_Pause(i);
    }
    const float t0 = hge->Timer_GetTime(3);
    for (int i = 0; i < 3; ++i)
        HGE_ImplTestAccess::AdvanceTimers(hge.get(), 10000.0f);
    const float big = hge->Timer_GetTime(3);
    EXPECT_EQ(big, t0 + 10000.0f + 10000.0f + 10000.0f);
    HGE_ImplTestAccess::AdvanceTimers(hge.get(), 0.0013f);
    EXPECT_EQ(hge->Timer_GetDelta(3), hge->Timer_GetTime(3) - big);
    EXPECT_NE(hge->Timer_GetDelta(3), 0.0013f) << "float rounding at 30000 s must show";
}

TEST_F(HGE_ImplTimer, PausedTimerKeepsItsTimeAndAnswersZeroUntilAFrameAfterResume)
{
    HGE_ImplTestAccess::AdvanceTimers(hge.get(), 0.05f);
    const float t1 = hge->Timer_GetTime(1);
    hge->Timer_Pause(1);
    EXPECT_TRUE(hge->Timer_IsPaused(1));
    EXPECT_EQ(hge->Timer_GetDelta(1), 0.0f);

    HGE_ImplTestAccess::AdvanceTimers(hge.get(), 0.05f);
    EXPECT_EQ(hge->Timer_GetTime(1), t1);
    EXPECT_EQ(hge->Timer_GetDelta(1), 0.0f);
    EXPECT_GT(hge->Timer_GetDelta(2), 0.0f) << "other timers run on";

    hge->Timer_Resume(1);
    EXPECT_EQ(hge->Timer_GetDelta(1), 0.0f) << "no step until a frame advances it";
    HGE_ImplTestAccess::AdvanceTimers(hge.get(), 0.05f);
    const float t2 = t1 + 0.05f;
    EXPECT_EQ(hge->Timer_GetTime(1), t2);
    EXPECT_EQ(hge->Timer_GetDelta(1), t2 - t1);
    EXPECT_GT(hge->Timer_GetDelta(1), 0.0f);
}

TEST_F(HGE_ImplTimer, SetDeltaGivesAStepWithoutTouchingTheTime)
{
    const float t = hge->Timer_GetTime(4);
    hge->Timer_SetTimeScale(2.0f);
    hge->Timer_SetDelta(0.25f, 4);
    EXPECT_EQ(hge->Timer_GetDelta(4), 0.5f);
    EXPECT_EQ(hge->Timer_GetTime(4), t);
}

// ------------------------------------------------------------- random --

TEST(HGE_ImplRandom, SeedOneGivesTheKnownFirstDraws)
{
    EngineRef hge;
    hge->Random_Seed(1);
    EXPECT_EQ(hge->Random_Int(0, 99), 79);
    hge->Random_Seed(1);
    EXPECT_EQ(hge->Random_Int(1, 6), 4);
    hge->Random_Seed(1);
    EXPECT_NEAR(hge->Random_Float(0.0f, 1.0f), 0.000626f, 0.0000005f);
    hge->Random_Seed(1);
    EXPECT_EQ(hge->Random_Float(0.0f, 1.0f), 41.0f * 1.5259022e-05f);
}

TEST(HGE_ImplRandom, SameSeedSameSequence)
{
    EngineRef hge;
    hge->Random_Seed(12345);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i)
        a.push_back(hge->Random_Int(0, 1000));
    hge->Random_Seed(12345);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(hge->Random_Int(0, 1000), a[i]) << "draw " << i;
}

struct RangeCase {
    int min, max;
    int lo, hi;  // every draw within [lo, hi], and both ends seen
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << "Random_Int(" << c.min << ", " << c.max << ")";
}

class HGE_ImplRandomRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(HGE_ImplRandomRange, DrawsStayInTheRangeAndReachBothEnds)
{
    const RangeCase c = GetParam();
    EngineRef hge;
    hge->Random_Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = hge->Random_Int(c.min, c.max);
        ASSERT_GE(v, c.lo);
        ASSERT_LE(v, c.hi);
        seen.insert(v);
    }
    EXPECT_TRUE(seen.count(c.lo));
    EXPECT_TRUE(seen.count(c.hi));
}

INSTANTIATE_TEST_SUITE_P(Table, HGE_ImplRandomRange,
                         ::testing::Values(RangeCase{5, 5, 5, 5},
                                           RangeCase{1, 6, 1, 6},
                                           RangeCase{-3, 3, -3, 3},
                                           // A reversed range counts |1 - 10 + 1| = 8 values up from min.
                                           RangeCase{10, 1, 10, 17},
                                           // The whole int range wraps to a count of 0, which becomes 1.
                                           RangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MIN},
                                           RangeCase{0, -1, 0, 0}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return "case" + std::to_string(info.index); });

// The seed whose next step has all of its top 16 bits set.
uint32_t SeedBeforeTopDraw()
{
    // Inverse of the multiplier modulo 2^32 (Newton's iteration for odd numbers).
    uint32_t a = 214013u, inv = a;
    for (int i = 0; i < 5; ++i)
        inv *= 2u - a * inv;
    return (0xFFFF0000u - 2531011u) * inv;
}

TEST(HGE_ImplRandom, FloatRangeIsClosedAtBothEnds)
{
    EngineRef hge;
    const uint32_t seed = SeedBeforeTopDraw();
    ASSERT_NE(seed, 0u);
    hge->Random_Seed(seed);
    EXPECT_EQ(hge->Random_Float(2.0f, 3.0f), 3.0f);

    hge->Random_Seed(7);
    for (int i = 0; i < 2000; ++i) {
        float v = hge->Random_Float(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
}

// -------------------------------------------------------------- power --

TEST(HGE_ImplPower, ReadsThePlatformWhileStarted)
{
    EngineRef hge;
    if (hge->System_GetStateHwnd(HGE_HWND))
        GTEST_SKIP() << "the shared engine runs its own power status";
    EXPECT_EQ(hge->System_GetStateInt(HGE_POWERSTATUS), -2);
    HGE_ImplTestAccess::InitPowerStatus(hge.get());
    EXPECT_EQ(hge->System_GetStateInt(HGE_POWERSTATUS), platform::GetPowerStatus());
    const int status = hge->System_GetStateInt(HGE_POWERSTATUS);
    EXPECT_TRUE(status == -1 || status == -2 || (status >= 0 && status <= 100)) << status;
    HGE_ImplTestAccess::DonePowerStatus(hge.get());
    EXPECT_EQ(hge->System_GetStateInt(HGE_POWERSTATUS), -2) << "stopped, it reads nothing";
}

}  // namespace
