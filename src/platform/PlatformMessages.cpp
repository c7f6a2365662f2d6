// The message queue: SDL events translated into window messages, injected
// messages, the quit signals, the keyboard state and the cursor.
#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>

#include "platform/PlatformInternal.h"

namespace platform {
namespace {

// Set by the SIGINT/SIGTERM handler; PeekMessage turns it into Quit.
std::atomic<bool> g_quitSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal flag must be lock-free");

std::deque<Message> g_injected;

// Keyboard state by virtual key: 0x80 held, 0x01 toggled.
uint8_t g_keyState[256] = {};
// Who holds Shift, Ctrl and Alt (16, 17, 18): the left key, the right key,
// or an injected message. The collapsed code stays held while any does.
enum : uint8_t { kLeftSide = 1, kRightSide = 2, kInjected = 4 };
uint8_t g_modifierHolders[3] = {};

bool g_cursorKnown = false;
int g_cursorX = 0, g_cursorY = 0;

void OnQuitSignal(int) { g_quitSignal.store(true, std::memory_order_relaxed); }

bool IsKeyMessage(MsgType type) {
    return type == MsgType::KeyDown || type == MsgType::KeyUp || type == MsgType::SysKeyDown ||
           type == MsgType::SysKeyUp;
}

// Keeps the keyboard state in step with a message being handed out.
void ApplyToState(const Message& msg, uint8_t holder) {
    if (IsKeyMessage(msg.type)) {
        if (msg.vk <= 0 || msg.vk > 255)
            return;
        const bool down = msg.type == MsgType::KeyDown || msg.type == MsgType::SysKeyDown;
        uint8_t& entry = g_keyState[msg.vk];
        if (down && !msg.repeat && (msg.vk == 20 || msg.vk == 144 || msg.vk == 145))
            entry ^= 0x01;
        bool held = down;
        if (msg.vk >= 16 && msg.vk <= 18) {
            uint8_t& holders = g_modifierHolders[msg.vk - 16];
            if (down)
                holders |= holder;
            else if (holder == kInjected)
                holders = 0;  // an injected release lets go of the key as a whole
            else
                holders &= static_cast<uint8_t>(~holder);
            held = holders != 0;
        }
        entry = static_cast<uint8_t>(held ? (entry | 0x80) : (entry & ~0x80));
        return;
    }
    if (msg.button == 1 || msg.button == 2 || msg.button == 4) {
        if (msg.type == MsgType::ButtonDown || msg.type == MsgType::ButtonDblClk)
            g_keyState[msg.button] |= 0x80;
        else if (msg.type == MsgType::ButtonUp)
            g_keyState[msg.button] &= static_cast<uint8_t>(~0x80);
    }
}

int ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
    }
}

uint8_t SideOf(SDL_Scancode scan) {
    switch (scan) {
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_RALT: return kRightSide;
    default: return kLeftSide;
    }
}

// One SDL event to one message; MsgType::None for events the game does not
// see. *holder says which physical key a modifier message came from.
Message Translate(const SDL_Event& e, uint8_t* holder) {
    Message m;
    PlatformWindow* window = detail::MainWindow();
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            m.type = MsgType::SysCommand;
            m.command = SysCmd::Close;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m.type = MsgType::Activate;
            m.activating = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m.type = MsgType::Size;
            m.width = e.window.data1;
            m.height = e.window.data2;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m.type = MsgType::SysCommand;
            m.command = SysCmd::Minimize;
            break;
        case SDL_WINDOWEVENT_ENTER:
            // The cursor came over the window: the window picks its cursor.
            if (window)
                window->mouseOver = true;
            m.type = MsgType::SetCursor;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (window)
                window->mouseOver = false;
            break;
        default:
            break;
        }
        break;
    case SDL_DISPLAYEVENT:
        m.type = MsgType::DisplayChange;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int vk = VirtualKeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode);
        if (vk == 0)
            break;
        const bool down = e.type == SDL_KEYDOWN;
        // Alt combinations (and Alt itself) and F10 are system keys, so
        // they never reach ordinary key handling.
        const bool sys = (e.key.keysym.mod & KMOD_ALT) != 0 || vk == 18 || vk == 121;
        m.type = down ? (sys ? MsgType::SysKeyDown : MsgType::KeyDown)
                      : (sys ? MsgType::SysKeyUp : MsgType::KeyUp);
        m.vk = vk;
        m.scan = static_cast<int>(e.key.keysym.scancode);
        m.repeat = down && e.key.repeat != 0;
        *holder = SideOf(e.key.keysym.scancode);
        break;
    }
    case SDL_MOUSEMOTION:
        m.type = MsgType::MouseMove;
        m.x = e.motion.x;
        m.y = e.motion.y;
        detail::RememberCursor(m.x, m.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = ButtonFromSdl(e.button.button);
        if (button == 0)
            break;
        if (e.type == SDL_MOUSEBUTTONUP)
            m.type = MsgType::ButtonUp;
        else
            m.type = e.button.clicks == 2 ? MsgType::ButtonDblClk : MsgType::ButtonDown;
        m.button = button;
        m.x = e.button.x;
        m.y = e.button.y;
        detail::RememberCursor(m.x, m.y);
        break;
    }
    case SDL_MOUSEWHEEL: {
        float notches = e.wheel.preciseY;
        if (notches == 0.0f)
            notches = static_cast<float>(e.wheel.y);
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        const int delta = static_cast<int>(std::lround(notches * 120.0f));
        if (delta == 0)
            break;
        m.type = MsgType::MouseWheel;
        m.wheelDelta = delta;
        int x = 0, y = 0;
        if (window)
            GetCursorPos(window, &x, &y);
        ClientToScreen(window, &x, &y);
        m.x = x;
        m.y = y;
        break;
    }
    default:
        break;
    }
    return m;
}

}  // namespace

namespace detail {

void RememberCursor(int x, int y) {
    g_cursorKnown = true;
    g_cursorX = x;
    g_cursorY = y;
}

bool KnownCursor(int* x, int* y) {
    if (!g_cursorKnown)
        return false;
    *x = g_cursorX;
    *y = g_cursorY;
    return true;
}

void SeedKeyboardState() {
    const SDL_Keymod mod = SDL_GetModState();
    auto seed = [](int vk, bool on) {
        g_keyState[vk] = static_cast<uint8_t>(on ? (g_keyState[vk] | 0x01) : (g_keyState[vk] & ~0x01));
    };
    seed(20, (mod & KMOD_CAPS) != 0);
    seed(144, (mod & KMOD_NUM) != 0);
    seed(145, (mod & KMOD_SCROLL) != 0);
}

void ResetInputState() {
    std::memset(g_keyState, 0, sizeof g_keyState);
    std::memset(g_modifierHolders, 0, sizeof g_modifierHolders);
    g_cursorKnown = false;
    g_cursorX = g_cursorY = 0;
}

}  // namespace detail

// ------------------------------------------------------------- messages --

bool PeekMessage(Message* out) {
    if (g_quitSignal.exchange(false, std::memory_order_relaxed))
        PostQuitMessage();

    if (!g_injected.empty()) {
        Message msg = g_injected.front();
        g_injected.pop_front();
        ApplyToState(msg, kInjected);
        if (out)
            *out = msg;
        return true;
    }

    if (!detail::VideoReady())
        return false;
    if (detail::TakeWindowLoss()) {
        // The window is gone: as good as its close button.
        Message close;
        close.type = MsgType::SysCommand;
        close.command = SysCmd::Close;
        if (out)
            *out = close;
        return true;
    }
    SDL_Event e;
    if (!SDL_PollEvent(&e))
        return false;
    // An event the game has no message for still counts as taken: the
    // caller gets a None message, as one system event is handled per call.
    uint8_t holder = kLeftSide;
    Message msg = Translate(e, &holder);
    ApplyToState(msg, holder);
    if (out)
        *out = msg;
    return true;
}

void PostQuitMessage() {
    Message quit;
    quit.type = MsgType::Quit;
    g_injected.push_back(quit);
}

void InjectMessage(const Message& msg) { g_injected.push_back(msg); }

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// ---------------------------------------------------------------- input --

void GetKeyboardState(uint8_t state[256]) { std::memcpy(state, g_keyState, sizeof g_keyState); }

bool GetCursorPos(PlatformWindow* window, int* x, int* y) {
    int cx = 0, cy = 0;
    if (window && window->sdl && detail::VideoReady() && !detail::VirtualPointer() &&
        SDL_GetMouseFocus() == window->sdl) {
        SDL_GetMouseState(&cx, &cy);
        detail::RememberCursor(cx, cy);
    } else if (!detail::KnownCursor(&cx, &cy)) {
        return false;
    }
    if (x)
        *x = cx;
    if (y)
        *y = cy;
    return true;
}

void SetCursorPos(PlatformWindow* window, int x, int y) {
    if (window && window->sdl && detail::VideoReady())
        SDL_WarpMouseInWindow(window->sdl, x, y);
    detail::RememberCursor(x, y);
}

void ScreenToClient(PlatformWindow* window, int* x, int* y) {
    int wx = 0, wy = 0;
    if (window && window->sdl)
        SDL_GetWindowPosition(window->sdl, &wx, &wy);
    if (x)
        *x -= wx;
    if (y)
        *y -= wy;
}

void ClientToScreen(PlatformWindow* window, int* x, int* y) {
    int wx = 0, wy = 0;
    if (window && window->sdl)
        SDL_GetWindowPosition(window->sdl, &wx, &wy);
    if (x)
        *x += wx;
    if (y)
        *y += wy;
}

bool IsCursorOverWindow(PlatformWindow* window) {
    if (!window || !window->sdl)
        return false;
    if (detail::VirtualPointer()) {
        // No pointer to ask: the cursor is where we last put or saw it.
        int x = 0, y = 0, w = 0, h = 0;
        if (!detail::KnownCursor(&x, &y))
            return false;
        GetClientSize(window, &w, &h);
        return x >= 0 && y >= 0 && x < w && y < h;
    }
    return window->mouseOver || SDL_GetMouseFocus() == window->sdl;
}

void SetMouseCapture(PlatformWindow* window, bool capture) {
    if (!window || !detail::VideoReady() || detail::VirtualPointer())
        return;
    SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

void SetKeyboardFocus(PlatformWindow* window) {
    if (!window || !window->sdl || !detail::VideoReady() || detail::VirtualPointer())
        return;
    const Uint32 flags = SDL_GetWindowFlags(window->sdl);
    if ((flags & SDL_WINDOW_SHOWN) && !(flags & SDL_WINDOW_INPUT_FOCUS))
        SDL_SetWindowInputFocus(window->sdl);
}

}  // namespace platform
