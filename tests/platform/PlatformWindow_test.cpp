// The game window under the offscreen driver: GL context and pixels,
// geometry, the cursor, and message boxes without a display.
// GL through the GPU device's header, as the other files of the program
// have it: a plain <GL/gl.h> first in a unity batch would hide the core
// prototypes from the files after it.
#include "platform/GpuInternal.h"
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

using platform::Message;
using platform::MsgType;

class PlatformWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::InitVideo());
        Message m;
        while (platform::PeekMessage(&m)) {
        }
    }
    void TearDown() override {
        if (window)
            platform::DestroyMainWindow(window);
        platform::ShutdownVideo();
    }
    PlatformWindow* Create(int x, int y, int w, int h) {
        platform::WindowDesc desc;
        desc.title = "Platform test";
        desc.x = x;
        desc.y = y;
        desc.width = w;
        desc.height = h;
        window = platform::CreateMainWindow(desc);
        return window;
    }
    PlatformWindow* window = nullptr;
};

template <typename F>
F Proc(const char* name) {
    return reinterpret_cast<F>(platform::GLGetProcAddress(name));
}

TEST_F(PlatformWindowTest, GLContextClearsAndReadsBackBeforeTheSwap) {
    ASSERT_NE(Create(0, 0, 64, 48), nullptr);
    // Hidden until shown.
    EXPECT_NE(SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_HIDDEN, 0u);
    ASSERT_TRUE(platform::CreateGLContext(window));
    platform::ShowMainWindow(window);
    EXPECT_EQ(SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_HIDDEN, 0u);

    auto getIntegerv = Proc<void (*)(GLenum, GLint*)>("glGetIntegerv");
    auto clearColor = Proc<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>("glClearColor");
    auto clear = Proc<void (*)(GLbitfield)>("glClear");
    auto readBuffer = Proc<void (*)(GLenum)>("glReadBuffer");
    auto readPixels = Proc<void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*)>("glReadPixels");
    ASSERT_TRUE(getIntegerv && clearColor && clear && readBuffer && readPixels);

    // A 3.3 core context.
    GLint major = 0, minor = 0, profile = 0;
    getIntegerv(0x821B /* GL_MAJOR_VERSION */, &major);
    getIntegerv(0x821C /* GL_MINOR_VERSION */, &minor);
    getIntegerv(0x9126 /* GL_CONTEXT_PROFILE_MASK */, &profile);
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_NE(profile & 0x1 /* core */, 0);

    int w = 0, h = 0;
    platform::GetClientSize(window, &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);

    clearColor(1.0f, 0.5f, 0.0f, 1.0f);
    clear(GL_COLOR_BUFFER_BIT);
    readBuffer(GL_BACK);
    unsigned char pixel[4] = {};
    readPixels(10, 20, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 0);
    EXPECT_EQ(pixel[3], 255);
    platform::SwapWindow(window);

    // Released and made current again.
    EXPECT_TRUE(platform::MakeGLContextCurrent(nullptr));
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    EXPECT_TRUE(platform::MakeGLContextCurrent(window));
    EXPECT_EQ(SDL_GL_GetCurrentContext(), window->gl);
    platform::DestroyGLContext(window);
    EXPECT_EQ(window->gl, nullptr);
    EXPECT_FALSE(platform::MakeGLContextCurrent(window));
}

TEST_F(PlatformWindowTest, PlacementMovesAndSizesTheClientArea) {
    ASSERT_NE(Create(100, 50, 320, 200), nullptr);
    platform::Rect r = platform::GetWindowRect(window);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right, 420);
    EXPECT_EQ(r.bottom, 250);

    // The window is made with its client size: nothing to add.
    platform::Rect adjusted{10, 20, 330, 220};
    platform::AdjustWindowRect(&adjusted, platform::WindowStyle::Windowed);
    EXPECT_EQ(adjusted.left, 10);
    EXPECT_EQ(adjusted.top, 20);
    EXPECT_EQ(adjusted.right, 330);
    EXPECT_EQ(adjusted.bottom, 220);

    platform::MoveWindow(window, 30, 40);
    r = platform::GetWindowRect(window);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 320);

    int x = 5, y = 6;
    platform::ClientToScreen(window, &x, &y);
    EXPECT_EQ(x, 35);
    EXPECT_EQ(y, 46);
    platform::ScreenToClient(window, &x, &y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);

    // Full screen covers the desktop; back to windowed at a new rectangle.
    platform::ShowMainWindow(window);
    int dw = 0, dh = 0;
    platform::GetDesktopSize(&dw, &dh);
    ASSERT_GT(dw, 0);
    ASSERT_GT(dh, 0);
    platform::SetWindowPlacement(window, platform::WindowStyle::FullScreen, {0, 0, dw, dh}, true);
    int w = 0, h = 0;
    platform::GetClientSize(window, &w, &h);
    EXPECT_EQ(w, dw);
    EXPECT_EQ(h, dh);
    platform::SetWindowPlacement(window, platform::WindowStyle::Windowed, {10, 20, 210, 170}, false);
    platform::GetClientSize(window, &w, &h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 150);
    EXPECT_EQ(SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_FULLSCREEN, 0u);
    r = platform::GetWindowRect(window);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);

    // The size change reaches the game as a Size message.
    Message m;
    bool sized = false;
    while (platform::PeekMessage(&m)) {
        if (m.type == MsgType::Size)
            sized = m.width == 200 && m.height == 150;
    }
    EXPECT_TRUE(sized);

    platform::Rect taskbar{};
    EXPECT_FALSE(platform::GetTaskbarRect(&taskbar));
}

TEST_F(PlatformWindowTest, CursorIsWhereWeLastPutOrSawIt) {
    ASSERT_NE(Create(100, 50, 320, 200), nullptr);
    int x = 0, y = 0;

    platform::SetCursorPos(window, 10, 20);
    ASSERT_TRUE(platform::GetCursorPos(window, &x, &y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_TRUE(platform::IsCursorOverWindow(window));

    // The move arrives as a message too, like a real one.
    Message m;
    bool moved = false;
    while (platform::PeekMessage(&m)) {
        if (m.type == MsgType::MouseMove)
            moved = m.x == 10 && m.y == 20;
    }
    EXPECT_TRUE(moved);

    // A motion event moves the known position.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 150;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    ASSERT_TRUE(platform::PeekMessage(&m));
    ASSERT_TRUE(platform::GetCursorPos(window, &x, &y));
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 150);

    // The wheel reports the cursor in screen coordinates.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.0f;
    ASSERT_EQ(SDL_PushEvent(&wheel), 1);
    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(m.type, MsgType::MouseWheel);
    EXPECT_EQ(m.wheelDelta, -120);
    EXPECT_EQ(m.x, 400);
    EXPECT_EQ(m.y, 200);

    // Outside the client area.
    for (auto [px, py] : {std::pair{-1, 10}, std::pair{10, -1}, std::pair{320, 10}, std::pair{10, 200}}) {
        platform::SetCursorPos(window, px, py);
        EXPECT_FALSE(platform::IsCursorOverWindow(window)) << px << "," << py;
    }
    platform::SetCursorPos(window, 319, 199);
    EXPECT_TRUE(platform::IsCursorOverWindow(window));
}

TEST(PlatformSystem, MessageBoxGoesToStderrWhenHeadless) {
    ASSERT_TRUE(platform::IsHeadless());  // the test environment asks for it
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("Error", "Can't find data\\gui.xml");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Can't find data\\gui.xml\n");
}

TEST(PlatformSystem, HeadlessFollowsTheEnvironment) {
    const char* names[] = {"QUORVANE_HEADLESS", "SDL_VIDEODRIVER", "CI"};
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
    }

    struct Case {
        const char* headless;
        const char* driver;
        const char* ci;
        bool expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},
        {"1", nullptr, nullptr, true},
        {"0", nullptr, nullptr, false},
        {nullptr, "offscreen", nullptr, true},
        {nullptr, "dummy", nullptr, true},
        {nullptr, "x11", nullptr, false},
        {nullptr, "wayland", "true", true},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.headless, c.driver, c.ci};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_EQ(platform::IsHeadless(), c.expected)
            << (c.headless ? c.headless : "-") << " " << (c.driver ? c.driver : "-") << " " << (c.ci ? c.ci : "-");
    }

    for (int i = 0; i < 3; ++i) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

TEST(PlatformSystem, ClockAndMachineFacts) {
    const uint32_t t0 = platform::GetTicks();
    platform::SleepMs(5);
    EXPECT_GE(static_cast<uint32_t>(platform::GetTicks() - t0), 5u);

    const std::string os = platform::GetOSDescription();
    EXPECT_EQ(os.rfind("Linux ", 0), 0u) << os;
    EXPECT_GT(os.size(), 6u);

    uint64_t total = 0, available = 0;
    platform::GetMemoryStatus(&total, &available);
    EXPECT_GT(total, 0u);
    EXPECT_LE(available, total);

    const int power = platform::GetPowerStatus();
    EXPECT_TRUE(power == -1 || power == -2 || (power >= 0 && power <= 100) || power == 255) << power;

    const platform::LocalTime now = platform::GetLocalTime();
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_GE(now.year, 2024);
}

}  // namespace
