// The engine window: start-up and shutdown, closing requests, activation
// and desktop changes.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include "engine/core/HGE_Impl.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kVkF4 = 115;

std::string ReadWindowFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Asserts that the lines appear in this order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& lines)
{
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: \"" << line << "\" in\n"
                                            << text;
        at = found + line.size();
    }
}

TEST(HGE_Impl_window, InitiateLogsItsStepsAndOpensTheWindow)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    hge->System_Shutdown();
    const std::string log = test::ScratchDir() + "/initiate.log";
    hge->System_SetStateString(HGE_LOGFILE, log.c_str());
    const bool initiated = hge->System_Initiate();
    hge->System_SetStateString(HGE_LOGFILE, test::EngineLogPath().c_str());
    ASSERT_TRUE(initiated);
    ExpectInOrder(ReadWindowFile(log),
                  {"HGE Started..\n\n", "HGE version: 1.80\n", "Date: ", "\n\n",
                   "Application: Quorvane tests\n", "OS: Linux ", "Memory: ", "K total, ",
                   "K free\n\n", "Init done.\n\n"});

    HWND window = hge->System_GetStateHwnd(HGE_HWND);
    ASSERT_NE(window, nullptr);
    int w = 0;
    int h = 0;
    platform::GetClientSize(window, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
}

TEST(HGE_Impl_window, ShutdownTakesTheWindowDownAndInitiateBringsItBack)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    const std::string log = test::ScratchDir() + "/shutdown.log";
    hge->System_SetStateString(HGE_LOGFILE, log.c_str());

    hge->System_Shutdown();
    EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWND), nullptr);
    EXPECT_EQ(ReadWindowFile(log), "\nFinishing..\nThe End.\n");
    // Without a window the loop refuses to start.
    EXPECT_FALSE(hge->System_Start());

    hge->System_SetStateString(HGE_LOGFILE, test::EngineLogPath().c_str());
    ASSERT_TRUE(hge->System_Initiate());
    EXPECT_NE(hge->System_GetStateHwnd(HGE_HWND), nullptr);
    EXPECT_EQ(test::RunFrames(2).frames, 2);
}

// Start-up names the icon before the window exists; the window must still
// get it. The icon file lies beside the program, as the game's own does.
TEST(HGE_Impl_window, IconChosenBeforeTheWindowReachesIt)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    const std::string name = "icon_test_" + std::to_string(getpid()) + ".png";
    const std::string file = platform::GetProgramFolder() + name;
    const std::vector<uint8_t> rgba(5 * 3 * 4, 0xC0);
    ASSERT_NE(stbi_write_png(file.c_str(), 5, 3, 4, rgba.data(), 5 * 4), 0);

    hge->System_Shutdown();
    hge->System_SetStateString(HGE_ICON, name.c_str());
    const bool initiated = hge->System_Initiate();
    int w = -1;
    int h = -1;
    platform::GetWindowIconSize(hge->System_GetStateHwnd(HGE_HWND), &w, &h);
    std::remove(file.c_str());
    hge->System_SetStateString(HGE_ICON, nullptr);
    ASSERT_TRUE(initiated);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);

    // Without an icon the new window has none.
    test::RestartEngine();
    platform::GetWindowIconSize(hge->System_GetStateHwnd(HGE_HWND), &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(HGE_Impl_window, StartWithoutWindowLogsWhy)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    hge->System_Shutdown();
    const std::string log = test::ScratchDir() + "/nowindow.log";
    hge->System_SetStateString(HGE_LOGFILE, log.c_str());
    EXPECT_FALSE(hge->System_Start());
    EXPECT_EQ(ReadWindowFile(log), "System_Start: System_Initiate wasn't called\n");
    hge->System_SetStateString(HGE_LOGFILE, test::EngineLogPath().c_str());
    ASSERT_TRUE(hge->System_Initiate());
}

TEST(HGE_Impl_window, ParentCannotBeSetOnceTheWindowExists)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    HWND window = hge->System_GetStateHwnd(HGE_HWND);
    hge->System_SetStateHwnd(HGE_HWNDPARENT, window);
    EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWNDPARENT), nullptr);
    EXPECT_EQ(test::RunFrames(3).frames, 3);
}

// Hosted in another program's window, the engine draws one frame per start
// and leaves the message queue to the host.
TEST(HGE_Impl_window, ChildWindowRunsOneFramePerStartAndLeavesMessagesToTheHost)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    hge->System_Shutdown();
    hge->System_SetStateBool(HGE_WINDOWED, false);
    static int hostStandIn = 0;  // never looked into: only its presence counts
    HWND host = reinterpret_cast<HWND>(&hostStandIn);
    hge->System_SetStateHwnd(HGE_HWNDPARENT, host);
    ASSERT_TRUE(hge->System_Initiate());

    EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWNDPARENT), host);
    EXPECT_TRUE(hge->System_GetStateBool(HGE_WINDOWED));  // a child is never full screen
    int w = 0;
    int h = 0;
    platform::GetClientSize(hge->System_GetStateHwnd(HGE_HWND), &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);

    test::InjectQuit();
    EXPECT_TRUE(hge->System_PumpMessage());
    const test::RunResult first = test::RunFrames(5);
    EXPECT_TRUE(first.started);
    EXPECT_EQ(first.frames, 1);
    EXPECT_EQ(test::RunFrames(5).frames, 1);
    // The quit is still waiting for the host.
    platform::Message msg;
    ASSERT_TRUE(platform::PeekMessage(&msg));
    EXPECT_EQ(msg.type, platform::MsgType::Quit);

    hge->System_Shutdown();
    hge->System_SetStateHwnd(HGE_HWNDPARENT, nullptr);
    ASSERT_TRUE(hge->System_Initiate());
}

// Without a windowing system there is no window: Initiate says so and fails.
TEST(HGE_Impl_window, InitiateFailsWithoutWindowingSystem)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, video never started
    EXPECT_EXIT(
        {
            HGE* hge = HGE::Create(HGE_VERSION);
            const std::string log = test::ScratchDir() + "/novideo.log";
            hge->System_SetStateString(HGE_LOGFILE, log.c_str());
            hge->System_SetStateFunc(HGE_FRAMEFUNC, [] { return false; });
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            const bool initiated = hge->System_Initiate();
            const std::string text = ReadWindowFile(log);
            hge->Release();
            test::TearDownProcess();
            std::exit(!initiated && text.find("Can't register window class\n") != std::string::npos &&
                              text.find("Init done.") == std::string::npos
                          ? 0
                          : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// ------------------------------------------------------------- closing --

enum class CloseVia { AltF4, CloseCommand };
enum class ExitFunc { None, Refuses, Agrees };

int g_exitCalls = 0;
bool ExitRefuses()
{
    ++g_exitCalls;
    return false;
}
bool ExitAgrees()
{
    ++g_exitCalls;
    return true;
}

struct CloseCase {
    CloseVia via;
    ExitFunc exit;
    bool closes;
};

std::string CloseCaseName(const CloseCase& c)
{
    static const char* const exits[] = {"NoExitFunction", "ExitRefuses", "ExitAgrees"};
    return std::string(c.via == CloseVia::AltF4 ? "AltF4_" : "CloseCommand_") +
           exits[static_cast<int>(c.exit)];
}

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << CloseCaseName(c);
}

class CloseTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseTest, ExitFunctionDecides)
{
    const CloseCase& c = GetParam();
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    g_exitCalls = 0;
    hge->System_SetStateFunc(HGE_EXITFUNC, c.exit == ExitFunc::None      ? nullptr
                                           : c.exit == ExitFunc::Refuses ? ExitRefuses
                                                                         : ExitAgrees);
    if (c.via == CloseVia::AltF4)
        test::InjectSysKey(kVkF4, true);
    else
        test::InjectSysCommand(platform::SysCmd::Close);

    bool f4Seen = false;
    const test::RunResult run = test::RunFrames(20, [&](int) {
        hgeInputEvent ev;
        while (hge->Input_GetEvent(&ev))
            f4Seen = f4Seen || ev.key == kVkF4;
    });
    hge->System_SetStateFunc(HGE_EXITFUNC, nullptr);
    if (c.via == CloseVia::AltF4)
        test::InjectSysKey(kVkF4, false);

    EXPECT_EQ(g_exitCalls, c.exit == ExitFunc::None ? 0 : 1);
    EXPECT_FALSE(f4Seen);  // the close request is no game key
    if (c.closes) {
        // The window goes inactive at once and the quit ends the loop on
        // the next pass, before any frame.
        EXPECT_TRUE(run.started);
        EXPECT_EQ(run.frames, 0);
        EXPECT_EQ(test::RunFrames(3).frames, 0);
        test::RestartEngine();
    } else {
        EXPECT_EQ(run.frames, 20);
    }
    EXPECT_EQ(test::RunFrames(2).frames, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloseTest,
    ::testing::Values(CloseCase{CloseVia::AltF4, ExitFunc::None, true},
                      CloseCase{CloseVia::AltF4, ExitFunc::Refuses, false},
                      CloseCase{CloseVia::AltF4, ExitFunc::Agrees, true},
                      CloseCase{CloseVia::CloseCommand, ExitFunc::None, true},
                      CloseCase{CloseVia::CloseCommand, ExitFunc::Refuses, false},
                      CloseCase{CloseVia::CloseCommand, ExitFunc::Agrees, true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return CloseCaseName(info.param); });

TEST(HGE_Impl_window, OtherAltKeysAreGameKeys)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    const int enter = 13;
    test::InjectSysKey(enter, true);
    test::InjectSysKey(enter, false);
    std::vector<hgeInputEvent> events;
    bool down = false;
    bool up = false;
    test::RunFrames(2, [&](int frame) {
        hgeInputEvent ev;
        while (hge->Input_GetEvent(&ev))
            events.push_back(ev);
        if (frame == 1)
            down = hge->Input_KeyDown(enter);
        else
            up = hge->Input_KeyUp(enter);
    });
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, INPUT_KEYDOWN);
    EXPECT_EQ(events[0].key, enter);
    EXPECT_EQ(events[1].type, INPUT_KEYUP);
    EXPECT_TRUE(down);
    EXPECT_TRUE(up);
}

TEST(HGE_Impl_window, DestroyEndsTheLoop)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    platform::Message msg;
    msg.type = platform::MsgType::Destroy;
    platform::InjectMessage(msg);
    EXPECT_EQ(test::RunFrames(20).frames, 0);
    EXPECT_FALSE(hge->IsActive());
    test::RestartEngine();
    EXPECT_EQ(test::RunFrames(1).frames, 1);
}

// ----------------------------------------------------------- activation --

struct MinimizeCase {
    bool minimize;
    int framesBeforeQuit;
};

void PrintTo(const MinimizeCase& c, std::ostream* os)
{
    *os << (c.minimize ? "after a minimize" : "after a mouse move");
}

class ReactivationTest : public ::testing::TestWithParam<MinimizeCase> {};

// A minimize makes the focus leave and come straight back; that return
// belongs to the minimize and must not wake the game. Messages are handled
// one per pass, well within the 300 ms that tie them together.
TEST_P(ReactivationTest, ReactivationRightAfterMinimizeIsIgnored)
{
    const MinimizeCase& c = GetParam();
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    test::InjectActivate(true);  // already active: only marks the time
    if (c.minimize)
        test::InjectSysCommand(platform::SysCmd::Minimize);
    else
        test::InjectMouseMove(10, 10);
    test::InjectActivate(false);
    test::InjectActivate(true);
    test::InjectQuit();
    const test::RunResult run = test::RunFrames(10);
    EXPECT_EQ(run.frames, c.framesBeforeQuit);
    test::RestartEngine();
}

INSTANTIATE_TEST_SUITE_P(Table, ReactivationTest,
                         ::testing::Values(MinimizeCase{false, 3}, MinimizeCase{true, 2}),
                         [](const ::testing::TestParamInfo<MinimizeCase>& info) {
                             return std::string(info.param.minimize ? "AfterMinimize" : "AfterMouseMove");
                         });

// ------------------------------------------------------ display change --

int g_displayChanges = 0;
void CountDisplayChange()
{
    ++g_displayChanges;
}

TEST(HGE_Impl_window, DisplayChangeRefitsTheWindow)
{
    HGE_Impl* hge = test::SharedEngine();
    ASSERT_NE(hge, nullptr);
    g_displayChanges = 0;
    g_displayChangeHook = CountDisplayChange;
    platform::Message msg;
    msg.type = platform::MsgType::DisplayChange;
    platform::InjectMessage(msg);
    EXPECT_EQ(test::RunFrames(1).frames, 1);
    g_displayChangeHook = nullptr;

    EXPECT_EQ(g_displayChanges, 1);
    int w = 0;
    int h = 0;
    platform::GetClientSize(hge->System_GetStateHwnd(HGE_HWND), &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
}

}  // namespace
