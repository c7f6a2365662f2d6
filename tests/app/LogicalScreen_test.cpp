// The logical screen's pure computations: layout in the client area, mouse
// mapping, the window fit to the desktop and the move off the taskbar.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "app/LogicalScreen.h"

namespace {

constexpr float kEps = 1e-3f;

struct LayoutCase {
    const char* name;
    float clientW, clientH;
    bool wide;
    float sx, sy, offX, offY;
    LetterboxBar bar1, bar2;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScreenLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ScreenLayoutTable, ScalesOffsetsAndBars)
{
    const LayoutCase& c = GetParam();
    const ScreenLayout l = ComputeScreenLayout(c.clientW, c.clientH, 1024, 768, c.wide);
    EXPECT_NEAR(l.scaleX, c.sx, kEps);
    EXPECT_NEAR(l.scaleY, c.sy, kEps);
    EXPECT_NEAR(l.offsetX, c.offX, kEps);
    EXPECT_NEAR(l.offsetY, c.offY, kEps);
    EXPECT_NEAR(l.bar1.x1, c.bar1.x1, kEps);
    EXPECT_NEAR(l.bar1.y1, c.bar1.y1, kEps);
    EXPECT_NEAR(l.bar1.x2, c.bar1.x2, kEps);
    EXPECT_NEAR(l.bar1.y2, c.bar1.y2, kEps);
    EXPECT_NEAR(l.bar2.x1, c.bar2.x1, kEps);
    EXPECT_NEAR(l.bar2.y1, c.bar2.y1, kEps);
    EXPECT_NEAR(l.bar2.x2, c.bar2.x2, kEps);
    EXPECT_NEAR(l.bar2.y2, c.bar2.y2, kEps);
}

const float kSide = 200.0f / (900.0f / 768.0f);  // 170.666...

INSTANTIATE_TEST_SUITE_P(
    Layouts, ScreenLayoutTable,
    ::testing::Values(
        // Wider than 4:3: bars left and right; the right bar reaches one
        // unit further.
        LayoutCase{"Pillarbox1600x900", 1600, 900, false, 900.0f / 768.0f, 900.0f / 768.0f, 200, 0,
                   {-kSide, 0, 0, 768}, {1024, 0, kSide + 1024 + 1.0f, 768}},
        // The same with the wide-screen option: stretched, no offsets.
        LayoutCase{"Wide1600x900", 1600, 900, true, 1600.0f / 1024.0f, 900.0f / 768.0f, 0, 0, {0, 0, 0, 768},
                   {1024, 0, 1025, 768}},
        // Taller than 4:3: bars top and bottom.
        LayoutCase{"Letterbox1024x1000", 1024, 1000, false, 1, 1, 0, 116, {0, -116, 1024, 0},
                   {0, 768, 1024, 884}},
        // Taller with the option: both bars have zero height.
        LayoutCase{"WideTall1024x1000", 1024, 1000, true, 1, 1000.0f / 768.0f, 0, 0, {0, 0, 1024, 0},
                   {0, 768, 1024, 768}},
        // The exact aspect counts as pillar: no offset, one-unit right strip.
        LayoutCase{"Exact1024x768", 1024, 768, false, 1, 1, 0, 0, {0, 0, 0, 768}, {1024, 0, 1025, 768}},
        LayoutCase{"Double2048x1536", 2048, 1536, false, 2, 2, 0, 0, {0, 0, 0, 768}, {1024, 0, 1025, 768}},
        // A zero client area (minimised) gives zero scales and empty bars,
        // never 0 / 0.
        LayoutCase{"ZeroClient", 0, 0, false, 0, 0, 0, 0, {0, 0, 0, 768}, {1024, 0, 1025, 768}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(LogicalScreen, ZeroClientAreaHasNoNaN)
{
    const ScreenLayout l = ComputeScreenLayout(0, 0, 1024, 768, false);
    for (float v : {l.bar1.x1, l.bar1.y1, l.bar1.x2, l.bar1.y2, l.bar2.x1, l.bar2.y1, l.bar2.x2, l.bar2.y2}) {
        EXPECT_FALSE(std::isnan(v));
    }
    // A zero scale leaves the mouse unscaled.
    float x = 300.0f, y = 200.0f;
    WindowToLogical(l, &x, &y);
    EXPECT_FLOAT_EQ(x, 300.0f);
    EXPECT_FLOAT_EQ(y, 200.0f);
}

TEST(LogicalScreen, MousePositionInPillarLayout)
{
    const ScreenLayout l = ComputeScreenLayout(1600, 900, 1024, 768, false);
    // The left edge of the content (200 px) is logical 0, the centre 512.
    float x = 200.0f, y = 0.0f;
    WindowToLogical(l, &x, &y);
    EXPECT_FLOAT_EQ(x, 0.0f);
    x = 800.0f;
    y = 450.0f;
    WindowToLogical(l, &x, &y);
    EXPECT_FLOAT_EQ(x, 512.0f);
    EXPECT_FLOAT_EQ(y, 384.0f);
}

struct RoundTripCase {
    const char* name;
    float clientW, clientH;
    bool wide;
};

void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

class MouseRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// GetMousePos then SetMousePos of the result lands on the same pixel
// within rounding: the position and the bar offset are each rounded to a
// whole logical unit, so the way back may miss by up to one unit.
TEST_P(MouseRoundTrip, ReturnsToTheSamePixel)
{
    const RoundTripCase& c = GetParam();
    const ScreenLayout l = ComputeScreenLayout(c.clientW, c.clientH, 1024, 768, c.wide);
    const float tolX = l.scaleX + kEps;
    const float tolY = l.scaleY + kEps;
    for (float px = 0.0f; px < c.clientW; px += 37.0f) {
        for (float py = 0.0f; py < c.clientH; py += 41.0f) {
            float x = px, y = py;
            WindowToLogical(l, &x, &y);
            float backX = 0.0f, backY = 0.0f;
            LogicalToWindow(l, x, y, &backX, &backY);
            ASSERT_NEAR(backX, px, tolX) << "pixel " << px << "," << py;
            ASSERT_NEAR(backY, py, tolY) << "pixel " << px << "," << py;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MouseRoundTrip,
                         ::testing::Values(RoundTripCase{"Pillar", 1600, 900, false},
                                           RoundTripCase{"Letterbox", 1024, 1000, false},
                                           RoundTripCase{"LetterboxSmall", 800, 900, false},
                                           RoundTripCase{"Wide", 1600, 900, true}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             return std::string(info.param.name);
                         });

struct FitCase {
    const char* name;
    float designW, designH;
    int desktopW, desktopH;
    int width, height;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTable, ShrinksInStepsOf50)
{
    const FitCase& c = GetParam();
    const WindowSize s = FitDesignToDesktop(c.designW, c.designH, c.desktopW, c.desktopH);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, WindowFitTable,
    ::testing::Values(
        // Fits already: not shrunk.
        FitCase{"LargeDesktop", 1024, 768, 1920, 1080, 1024, 768},
        // 1024 -> 974 (730), then 730 -> 680 (906) because 730 + 70 >= 768.
        FitCase{"SameSizeDesktop", 1024, 768, 1024, 768, 906, 680},
        // Only the height is too big: 768 -> 718 -> 668 -> 618.
        FitCase{"ShortDesktop", 1024, 768, 1280, 720, 824, 618},
        // Smaller than the desktop on both axes: kept, even within the
        // margins the shrinking keeps.
        FitCase{"JustSmaller", 1024, 768, 1030, 800, 1024, 768},
        // Only the width reaches the desktop: one step keeps it 8 pixels in.
        FitCase{"WidthOnly", 1024, 768, 1024, 1200, 974, 730}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

struct TaskbarCase {
    const char* name;
    platform::Rect window;
    platform::Rect taskbar;
    int dx, dy;
};

void PrintTo(const TaskbarCase& c, std::ostream* os)
{
    *os << c.name;
}

class TaskbarTable : public ::testing::TestWithParam<TaskbarCase> {};

TEST_P(TaskbarTable, MovesOffTheTaskbar)
{
    const TaskbarCase& c = GetParam();
    const WindowMove m = ComputeTaskbarClearance(c.window, c.taskbar, 1920, 1080);
    EXPECT_EQ(m.dx, c.dx);
    EXPECT_EQ(m.dy, c.dy);
}

INSTANTIATE_TEST_SUITE_P(
    Taskbars, TaskbarTable,
    ::testing::Values(
        TaskbarCase{"BottomCovering", {100, 300, 1124, 1068}, {0, 1040, 1920, 1080}, 0, -40},
        // Moving up by the whole thickness would push the top above 0.
        TaskbarCase{"BottomNearTop", {100, 10, 1124, 1070}, {0, 1040, 1920, 1080}, 0, -10},
        TaskbarCase{"BottomClear", {100, 100, 1124, 1000}, {0, 1040, 1920, 1080}, 0, 0},
        TaskbarCase{"TopCovering", {100, 20, 1124, 788}, {0, 0, 1920, 40}, 0, 40},
        TaskbarCase{"TopClear", {100, 50, 1124, 818}, {0, 0, 1920, 40}, 0, 0},
        TaskbarCase{"LeftCovering", {30, 100, 1054, 868}, {0, 0, 60, 1080}, 60, 0},
        TaskbarCase{"LeftClear", {60, 100, 1084, 868}, {0, 0, 60, 1080}, 0, 0},
        TaskbarCase{"RightCovering", {850, 100, 1900, 868}, {1860, 0, 1920, 1080}, -60, 0},
        TaskbarCase{"RightNearLeft", {20, 100, 1900, 868}, {1860, 0, 1920, 1080}, -20, 0},
        TaskbarCase{"RightClear", {800, 100, 1860, 868}, {1860, 0, 1920, 1080}, 0, 0}),
    [](const ::testing::TestParamInfo<TaskbarCase>& info) { return std::string(info.param.name); });

TEST(LogicalScreen, MissingDesignSizeCountsAs1024x768)
{
    SetDesignSize(0.0f, 0.0f);
    float w = 0.0f, h = 0.0f;
    GetDesignSize(&w, &h);
    EXPECT_FLOAT_EQ(w, 1024.0f);
    EXPECT_FLOAT_EQ(h, 768.0f);
    SetDesignSize(800.0f, 0.0f);
    GetDesignSize(&w, &h);
    EXPECT_FLOAT_EQ(w, 800.0f);
    EXPECT_FLOAT_EQ(h, 768.0f);
    SetDesignSize(1024.0f, 768.0f);
}

}  // namespace
