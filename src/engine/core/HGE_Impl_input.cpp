// Keyboard and mouse input of the engine object: the event queue, the
// per-frame key facts and the mouse position.
#include <algorithm>
#include <deque>

#include "engine/core/HGE_Impl.h"

// The input events of the current frame, oldest first.
struct CInputEventList {
    std::deque<hgeInputEvent> events;
};

namespace {

constexpr int kKeyCount = 256;
constexpr uint8_t kWentDown = 1;
constexpr uint8_t kWentUp = 2;
constexpr uint8_t kHeldBit = 0x80;
constexpr uint8_t kToggledBit = 0x01;

constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkAlt = 18;
constexpr int kVkCapsLock = 20;
constexpr int kVkNumLock = 144;
constexpr int kVkScrollLock = 145;

// Keys arrive as virtual-key codes 0..255; anything else names no key.
bool IsKeyCode(int key)
{
    return key >= 0 && key < kKeyCount;
}

const char* const kKeyNames[kKeyCount] = {
    // 0
    "?", "Left Mouse Button", "Right Mouse Button", "?", "Middle Mouse Button", "?", "?", "?",
    "Backspace", "Tab", "?", "?", "?", "Enter", "?", "?",
    // 16
    "Shift", "Ctrl", "Alt", "Pause", "Caps Lock", "?", "?", "?",
    "?", "?", "?", "Escape", "?", "?", "?", "?",
    // 32
    "Space", "Page Up", "Page Down", "End", "Home", "Left Arrow", "Up Arrow", "Right Arrow",
    "Down Arrow", "?", "?", "?", "?", "Insert", "Delete", "?",
    // 48
    "0", "1", "2", "3", "4", "5", "6", "7",
    "8", "9", "?", "?", "?", "?", "?", "?",
    // 64
    "?", "A", "B", "C", "D", "E", "F", "G",
    "H", "I", "J", "K", "L", "M", "N", "O",
    // 80
    "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "Left Win", "Right Win", "Application", "?", "?",
    // 96
    "NumPad 0", "NumPad 1", "NumPad 2", "NumPad 3", "NumPad 4", "NumPad 5", "NumPad 6", "NumPad 7",
    "NumPad 8", "NumPad 9", "Multiply", "Add", "?", "Subtract", "Decimal", "Divide",
    // 112
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
    "F9", "F10", "F11", "F12", "?", "?", "?", "?",
    // 128
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
    // 144
    "Num Lock", "Scroll Lock", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
    // 160
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
    // 176
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "Semicolon", "Equals", "Comma", "Minus", "Period", "Slash",
    // 192
    "Grave", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
    // 208
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "Left bracket", "Backslash", "Right bracket", "Apostrophe", "?",
    // 224
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
    // 240
    "?", "?", "?", "?", "?", "?", "?", "?",
    "?", "?", "?", "?", "?", "?", "?", "?",
};

}  // namespace

// ---------------------------------------------------------- operations --

void HGE_Impl::Input_GetMousePos(float* x, float* y)
{
    *x = m_mouseX;
    *y = m_mouseY;
}

void HGE_Impl::Input_SetMousePos(float x, float y, bool internal)
{
    if (internal) {
        m_mouseX = x;
        m_mouseY = y;
        return;
    }
    // The stored position follows with the mouse-move this produces.
    if (m_hwnd)
        platform::SetCursorPos(m_hwnd, static_cast<int>(x), static_cast<int>(y));
}

void HGE_Impl::Input_SetCursorSync(float factor)
{
    m_cursorSync = factor;
}

int HGE_Impl::Input_GetMouseWheel()
{
    return m_wheel;
}

bool HGE_Impl::Input_IsMouseOver()
{
    return m_mouseOver;
}

bool HGE_Impl::Input_KeyDown(int key)
{
    return m_inputEnabled && IsKeyCode(key) && (m_keyFlags[key] & kWentDown) != 0;
}

bool HGE_Impl::Input_KeyUp(int key)
{
    return m_inputEnabled && IsKeyCode(key) && (m_keyFlags[key] & kWentUp) != 0;
}

bool HGE_Impl::Input_GetKeyState(int key)
{
    if (!IsKeyCode(key))
        return false;
    if (m_injectedKeys[key])
        return true;
    if (!m_active || !m_inputEnabled)
        return false;
    uint8_t state[kKeyCount] = {};
    platform::GetKeyboardState(state);
    return (state[key] & kHeldBit) != 0;
}

void HGE_Impl::Input_InjectKeyState(int key, bool held)
{
    if (IsKeyCode(key))
        m_injectedKeys[key] = held;
}

const char* HGE_Impl::Input_GetKeyName(int key)
{
    return IsKeyCode(key) ? kKeyNames[key] : "?";
}

int HGE_Impl::Input_GetKey()
{
    return m_lastKey;
}

int HGE_Impl::Input_GetChar()
{
    return m_lastChar;
}

bool HGE_Impl::Input_GetEvent(hgeInputEvent* event)
{
    if (!m_eventQueue || m_eventQueue->events.empty())
        return false;
    *event = m_eventQueue->events.front();
    m_eventQueue->events.pop_front();
    return true;
}

void HGE_Impl::Input_ClearKeys()
{
    for (uint8_t& flags : m_keyFlags)
        flags = 0;
}

void HGE_Impl::Input_SetEnabled(bool enabled)
{
    m_inputEnabled = enabled;
}

bool HGE_Impl::Input_IsEnabled()
{
    return m_inputEnabled;
}

// ------------------------------------------- used by the loop and window --

void HGE_Impl::BuildEvent(int type, int key, int scan, int flags, int x, int y)
{
    // Nothing typed or clicked while another window has the focus counts.
    if (!m_active)
        return;

    hgeInputEvent ev{};
    ev.type = type;
    ev.chr = 0;

    uint8_t state[kKeyCount] = {};
    platform::GetKeyboardState(state);

    switch (type) {
    case INPUT_KEYDOWN:
    case INPUT_KEYUP:
        if (IsKeyCode(key)) {
            if (type == INPUT_KEYUP)
                m_keyFlags[key] |= kWentUp;
            else if (!(flags & HGEINP_REPEAT))
                m_keyFlags[key] |= kWentDown;
        }
        ev.chr = platform::ToUnicode(key, scan, state);
        ev.key = key;
        ev.wheel = 0;
        break;
    case INPUT_MOUSEWHEEL:
        ev.key = 0;
        ev.wheel = key;
        if (m_hwnd)
            platform::ScreenToClient(m_hwnd, &x, &y);
        break;
    default:  // buttons and moves
        ev.key = key;
        ev.wheel = 0;
        if (type == INPUT_MBUTTONDOWN) {
            if (IsKeyCode(key))
                m_keyFlags[key] |= kWentDown;
            if (m_hwnd)
                platform::SetMouseCapture(m_hwnd, true);
            m_captured = true;
        } else if (type == INPUT_MBUTTONUP) {
            if (IsKeyCode(key))
                m_keyFlags[key] |= kWentUp;
            if (m_hwnd)
                platform::SetMouseCapture(m_hwnd, false);
            m_captured = false;
        }
        break;
    }

    ev.flags = flags;
    if (state[kVkShift] & kHeldBit)
        ev.flags |= HGEINP_SHIFT;
    if (state[kVkControl] & kHeldBit)
        ev.flags |= HGEINP_CTRL;
    if (state[kVkAlt] & kHeldBit)
        ev.flags |= HGEINP_ALT;
    if (state[kVkCapsLock] & kToggledBit)
        ev.flags |= HGEINP_CAPSLOCK;
    if (state[kVkScrollLock] & kToggledBit)
        ev.flags |= HGEINP_SCROLLLOCK;
    if (state[kVkNumLock] & kToggledBit)
        ev.flags |= HGEINP_NUMLOCK;

    if (x == -1) {
        // Key events happen where the mouse last was.
        ev.x = m_mouseX;
        ev.y = m_mouseY;
    } else {
        x = std::clamp(x, 0, std::max(m_screenWidth - 1, 0));
        y = std::clamp(y, 0, std::max(m_screenHeight - 1, 0));
        ev.x = static_cast<float>(x);
        ev.y = static_cast<float>(y);
    }

    if (!m_eventQueue)
        m_eventQueue = new CInputEventList;  // owned by the engine; see FreeInputQueue
    m_eventQueue->events.push_back(ev);

    if (type == INPUT_KEYDOWN || type == INPUT_MBUTTONDOWN) {
        m_lastKey = ev.key;
        m_lastChar = ev.chr;
    } else if (type == INPUT_MOUSEMOVE) {
        m_mouseX = ev.x;
        m_mouseY = ev.y;
    } else if (type == INPUT_MOUSEWHEEL) {
        m_wheel += ev.wheel;
    }
}

void HGE_Impl::UpdateMouseOver()
{
    // A held button keeps the mouse ours even outside the window.
    m_mouseOver = m_captured || (m_hwnd && platform::IsCursorOverWindow(m_hwnd));
}

void HGE_Impl::InputInit()
{
    int x = 0;
    int y = 0;
    if (m_hwnd && platform::GetCursorPos(m_hwnd, &x, &y)) {
        m_mouseX = static_cast<float>(x);
        m_mouseY = static_cast<float>(y);
    }
    Input_ClearKeys();
}

void HGE_Impl::ClearQueue()
{
    Input_ClearKeys();
    if (m_eventQueue)
        m_eventQueue->events.clear();
    m_lastKey = 0;
    m_lastChar = 0;
    m_wheel = 0;
}

void HGE_Impl::FreeInputQueue()
{
    delete m_eventQueue;
    m_eventQueue = nullptr;
}
