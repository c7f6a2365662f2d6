// The message queue: injected messages, SDL events as window messages, the
// keyboard state and the quit paths.
#include <SDL.h>
#include <signal.h>

#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace platform {
// Readable failures for message comparisons.
static void PrintTo(const Message& m, std::ostream* os) {
    *os << "{type " << static_cast<int>(m.type) << ", vk " << m.vk << ", scan " << m.scan << ", repeat "
        << m.repeat << ", button " << m.button << ", x " << m.x << ", y " << m.y << ", wheel "
        << m.wheelDelta << ", size " << m.width << "x" << m.height << ", activating " << m.activating
        << ", command " << static_cast<int>(m.command) << "}";
}
static bool operator==(const Message& a, const Message& b) {
    return a.type == b.type && a.vk == b.vk && a.scan == b.scan && a.repeat == b.repeat &&
           a.button == b.button && a.x == b.x && a.y == b.y && a.wheelDelta == b.wheelDelta &&
           a.width == b.width && a.height == b.height && a.activating == b.activating &&
           a.command == b.command;
}
}  // namespace platform

namespace {

using platform::Message;
using platform::MsgType;
using platform::SysCmd;

void Drain() {
    Message m;
    while (platform::PeekMessage(&m)) {
    }
}

uint8_t KeyState(int vk) {
    uint8_t state[256];
    platform::GetKeyboardState(state);
    return state[vk];
}

Message Msg(MsgType type) {
    Message m;
    m.type = type;
    return m;
}

Message KeyMsg(MsgType type, int vk, int scan = 0, bool repeat = false) {
    Message m = Msg(type);
    m.vk = vk;
    m.scan = scan;
    m.repeat = repeat;
    return m;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode scan, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scan;
    e.key.keysym.mod = mod;
    return e;
}

class PlatformMessages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::InitVideo());
        Drain();
    }
    void TearDown() override {
        Drain();
        platform::ShutdownVideo();
    }

    // One SDL event through the queue.
    Message Through(SDL_Event e) {
        Drain();
        EXPECT_EQ(SDL_PushEvent(&e), 1);
        Message m;
        EXPECT_TRUE(platform::PeekMessage(&m));
        return m;
    }
};

TEST_F(PlatformMessages, InjectedMessagesComeFirstAndDriveTheKeyboardState) {
    SDL_Event sdlKey = Key(SDL_KEYDOWN, SDLK_b, SDL_SCANCODE_B);
    ASSERT_EQ(SDL_PushEvent(&sdlKey), 1);
    platform::InjectMessage(KeyMsg(MsgType::KeyDown, 16));
    platform::InjectMessage(KeyMsg(MsgType::KeyDown, 'A', 30));
    platform::InjectMessage(KeyMsg(MsgType::KeyUp, 'A', 30));
    platform::InjectMessage(KeyMsg(MsgType::KeyUp, 16));

    Message m;
    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(m, KeyMsg(MsgType::KeyDown, 16));
    EXPECT_EQ(KeyState(16) & 0x80, 0x80);

    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(m, KeyMsg(MsgType::KeyDown, 'A', 30));
    EXPECT_EQ(KeyState('A') & 0x80, 0x80);
    uint8_t state[256];
    platform::GetKeyboardState(state);
    EXPECT_EQ(platform::ToUnicode('A', 30, state), 'A');  // Shift is held

    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(m, KeyMsg(MsgType::KeyUp, 'A', 30));
    EXPECT_EQ(KeyState('A') & 0x80, 0);
    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(m, KeyMsg(MsgType::KeyUp, 16));
    platform::GetKeyboardState(state);
    EXPECT_EQ(state[16] & 0x80, 0);
    EXPECT_EQ(platform::ToUnicode('A', 30, state), 'a');

    // Only now the system's event, which moves the state the same way.
    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(m, KeyMsg(MsgType::KeyDown, 'B', SDL_SCANCODE_B));
    EXPECT_EQ(KeyState('B') & 0x80, 0x80);
    EXPECT_EQ(Through(Key(SDL_KEYUP, SDLK_b, SDL_SCANCODE_B)), KeyMsg(MsgType::KeyUp, 'B', SDL_SCANCODE_B));
    EXPECT_EQ(KeyState('B') & 0x80, 0);

    EXPECT_FALSE(platform::PeekMessage(&m));
}

TEST_F(PlatformMessages, SdlEventsBecomeWindowMessages) {
    struct Case {
        const char* what;
        SDL_Event event;
        Message expected;
    };
    auto button = [](Uint32 type, Uint8 which, Uint8 clicks, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    auto mouseMsg = [](MsgType type, int which, int x, int y) {
        Message m = Msg(type);
        m.button = which;
        m.x = x;
        m.y = y;
        return m;
    };
    auto wheel = [](int notches, Uint32 direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        e.wheel.preciseY = static_cast<float>(notches);
        e.wheel.direction = direction;
        return e;
    };
    auto wheelMsg = [](int delta) {
        Message m = Msg(MsgType::MouseWheel);
        m.wheelDelta = delta;
        return m;
    };
    auto window = [](Uint8 what, int d1 = 0, int d2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = d1;
        e.window.data2 = d2;
        return e;
    };
    auto command = [](SysCmd cmd) {
        Message m = Msg(MsgType::SysCommand);
        m.command = cmd;
        return m;
    };
    auto activate = [](bool on) {
        Message m = Msg(MsgType::Activate);
        m.activating = on;
        return m;
    };
    Message size = Msg(MsgType::Size);
    size.width = 640;
    size.height = 480;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 12;
    motion.motion.y = 34;
    SDL_Event display{};
    display.type = SDL_DISPLAYEVENT;
    SDL_Event quit{};
    quit.type = SDL_QUIT;

    const Case cases[] = {
        {"key", Key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X), KeyMsg(MsgType::KeyDown, 'X', SDL_SCANCODE_X)},
        {"repeat", Key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X, KMOD_NONE, 1),
         KeyMsg(MsgType::KeyDown, 'X', SDL_SCANCODE_X, true)},
        {"alt+x", Key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X, KMOD_LALT),
         KeyMsg(MsgType::SysKeyDown, 'X', SDL_SCANCODE_X)},
        {"alt+f4 up", Key(SDL_KEYUP, SDLK_F4, SDL_SCANCODE_F4, KMOD_RALT),
         KeyMsg(MsgType::SysKeyUp, 115, SDL_SCANCODE_F4)},
        {"f10", Key(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10), KeyMsg(MsgType::SysKeyDown, 121, SDL_SCANCODE_F10)},
        {"alt", Key(SDL_KEYDOWN, SDLK_RALT, SDL_SCANCODE_RALT), KeyMsg(MsgType::SysKeyDown, 18, SDL_SCANCODE_RALT)},
        {"ctrl+x", Key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL), KeyMsg(MsgType::KeyDown, 'X', SDL_SCANCODE_X)},
        {"unknown key", Key(SDL_KEYDOWN, SDLK_F13, SDL_SCANCODE_F13), Msg(MsgType::None)},
        {"motion", motion, mouseMsg(MsgType::MouseMove, 0, 12, 34)},
        {"left down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 5, 6), mouseMsg(MsgType::ButtonDown, 1, 5, 6)},
        {"left double", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 5, 6),
         mouseMsg(MsgType::ButtonDblClk, 1, 5, 6)},
        {"left triple", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 5, 6), mouseMsg(MsgType::ButtonDown, 1, 5, 6)},
        {"left up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 7, 8), mouseMsg(MsgType::ButtonUp, 1, 7, 8)},
        {"right down", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1, 2), mouseMsg(MsgType::ButtonDown, 2, 1, 2)},
        {"right up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 1, 2), mouseMsg(MsgType::ButtonUp, 2, 1, 2)},
        {"middle double", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 2, 3, 4),
         mouseMsg(MsgType::ButtonDblClk, 4, 3, 4)},
        {"middle up", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 1, 3, 4), mouseMsg(MsgType::ButtonUp, 4, 3, 4)},
        {"side button", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 3, 4), Msg(MsgType::None)},
        {"wheel away", wheel(1, SDL_MOUSEWHEEL_NORMAL), wheelMsg(120)},
        {"wheel toward", wheel(-2, SDL_MOUSEWHEEL_NORMAL), wheelMsg(-240)},
        {"wheel flipped", wheel(1, SDL_MOUSEWHEEL_FLIPPED), wheelMsg(-120)},
        {"close", window(SDL_WINDOWEVENT_CLOSE), command(SysCmd::Close)},
        {"minimized", window(SDL_WINDOWEVENT_MINIMIZED), command(SysCmd::Minimize)},
        {"focus gained", window(SDL_WINDOWEVENT_FOCUS_GAINED), activate(true)},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), activate(false)},
        {"size", window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 480), size},
        {"enter", window(SDL_WINDOWEVENT_ENTER), Msg(MsgType::SetCursor)},
        {"exposed", window(SDL_WINDOWEVENT_EXPOSED), Msg(MsgType::None)},
        {"display", display, Msg(MsgType::DisplayChange)},
        // Closing asks the game first; SDL's own quit is not a quit.
        {"sdl quit", quit, Msg(MsgType::None)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Through(c.event), c.expected) << c.what;
}

TEST_F(PlatformMessages, KeyboardStateTracksModifiersLocksAndButtons) {
    // Both Shift keys down, one released: Shift is still held.
    Through(Key(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT));
    Through(Key(SDL_KEYDOWN, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT));
    Through(Key(SDL_KEYUP, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT));
    EXPECT_EQ(KeyState(16) & 0x80, 0x80);
    Through(Key(SDL_KEYUP, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT));
    EXPECT_EQ(KeyState(16) & 0x80, 0);

    // Lock keys toggle on each press, not on repeats or releases.
    const int locks[] = {20, 144, 145};
    for (int vk : locks) {
        const uint8_t before = KeyState(vk) & 0x01;
        platform::InjectMessage(KeyMsg(MsgType::KeyDown, vk));
        platform::InjectMessage(KeyMsg(MsgType::KeyDown, vk, 0, true));
        platform::InjectMessage(KeyMsg(MsgType::KeyUp, vk));
        Message m;
        ASSERT_TRUE(platform::PeekMessage(&m));
        EXPECT_EQ(KeyState(vk), 0x80 | (before ^ 0x01)) << vk;
        ASSERT_TRUE(platform::PeekMessage(&m));
        EXPECT_EQ(KeyState(vk), 0x80 | (before ^ 0x01)) << vk;
        ASSERT_TRUE(platform::PeekMessage(&m));
        EXPECT_EQ(KeyState(vk), before ^ 0x01) << vk;
        platform::InjectMessage(KeyMsg(MsgType::KeyDown, vk));
        platform::InjectMessage(KeyMsg(MsgType::KeyUp, vk));
        Drain();
        EXPECT_EQ(KeyState(vk), before) << vk;
    }

    // Caps Lock, as the state reports it, changes letters.
    uint8_t state[256];
    platform::InjectMessage(KeyMsg(MsgType::KeyDown, 20));
    platform::InjectMessage(KeyMsg(MsgType::KeyUp, 20));
    Drain();
    platform::GetKeyboardState(state);
    const bool caps = state[20] & 0x01;
    EXPECT_EQ(platform::ToUnicode('Q', 0, state), caps ? 'Q' : 'q');

    // Mouse buttons, double clicks included.
    Message down = Msg(MsgType::ButtonDblClk);
    down.button = 2;
    Message up = Msg(MsgType::ButtonUp);
    up.button = 2;
    platform::InjectMessage(down);
    Message m;
    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(KeyState(2) & 0x80, 0x80);
    platform::InjectMessage(up);
    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(KeyState(2) & 0x80, 0);
}

TEST_F(PlatformMessages, QuitArrivesFromPostAndFromSignals) {
    Message m;
    platform::PostQuitMessage();
    ASSERT_TRUE(platform::PeekMessage(&m));
    EXPECT_EQ(m.type, MsgType::Quit);
    EXPECT_FALSE(platform::PeekMessage(&m));

    // SIGINT and SIGTERM post a quit instead of ending the process, so
    // shutdown runs in order.
    platform::InstallQuitSignals();
    for (int sig : {SIGTERM, SIGINT}) {
        ASSERT_EQ(raise(sig), 0);
        ASSERT_TRUE(platform::PeekMessage(&m)) << sig;
        EXPECT_EQ(m.type, MsgType::Quit) << sig;
        EXPECT_FALSE(platform::PeekMessage(&m)) << sig;
    }
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
}

}  // namespace
