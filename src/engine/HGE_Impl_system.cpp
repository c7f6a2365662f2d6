// The window, the main loop, frame timing and the window procedure of the
// engine object.
#include "engine/HGE_Impl.h"

#include "engine/RenderSystem.h"
#include "engine/frame_timing.h"

void (*g_displayChangeHook)() = nullptr;

namespace {

constexpr int kArrowCursor = 32512;
constexpr int kVkF4 = 115;
// A second activation message this soon after a minimize belongs to the
// minimize itself.
constexpr uint32_t kMinimizeSettleMs = 300;
// How often the system is reminded that the game is still running.
constexpr float kKeepAwakePeriod = 5.0f;
// The wheel reports 120 units a notch.
constexpr int kWheelUnitsPerNotch = 120;

// The window text is UTF-8; the title is kept as host wide characters.
std::string TitleToUtf8(const std::wstring& text)
{
    std::string out;
    for (wchar_t wc : text) {
        auto c = static_cast<uint32_t>(wc);
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;  // a lone surrogate has no UTF-8 form
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x110000) {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

FrameStep ComputeFrameStep(uint32_t measuredMs, uint32_t fixedIntervalMs)
{
    FrameStep step;
    if (measuredMs < fixedIntervalMs) {
        // Too early for the next frame. Nap only when the frame is still more
        // than a few milliseconds away, so a nap cannot make it late.
        step.sleep = fixedIntervalMs != 0 && measuredMs + 3 < fixedIntervalMs;
        return step;
    }
    step.runFrame = true;
    step.rawDelta = static_cast<float>(measuredMs) / 1000.0f;
    step.delta = step.rawDelta;
    if (step.delta > kMaxFrameStep)
        step.delta = fixedIntervalMs != 0 ? static_cast<float>(fixedIntervalMs) / 1000.0f : 0.01f;
    return step;
}

// ------------------------------------------------------------ start-up --

bool HGE_Impl::System_Initiate()
{
    System_Log("HGE Started..\n");
    System_Log("HGE version: %X.%X", 1, 0x80);
    const platform::LocalTime now = platform::GetLocalTime();
    System_Log("Date: %02d.%02d.%d, %02d:%02d:%02d\n", now.day, now.month, now.year, now.hour,
               now.minute, now.second);
    System_Log("Application: %s", m_title.c_str());
    System_Log("OS: %s", platform::GetOSDescription().c_str());
    uint64_t totalMemory = 0;
    uint64_t freeMemory = 0;
    platform::GetMemoryStatus(&totalMemory, &freeMemory);
    System_Log("Memory: %ldK total, %ldK free\n", static_cast<long>(totalMemory >> 10),
               static_cast<long>(freeMemory >> 10));

    for (int& volume : m_categoryVolumes)
        volume = 100;
    m_quitRequested = false;

    // The windowing system stands in for the window class: without it no
    // window can be made.
    if (!platform::InitVideo()) {
        System_Log("Can't register window class");
        return false;
    }

    ComputeWindowRects();

    platform::WindowDesc desc;
    desc.title = TitleToUtf8(m_titleW);
    desc.cursorId = m_cursorId;
    if (m_windowed) {
        desc.style = m_windowedStyle;
        desc.x = m_windowedRect.left;
        desc.y = m_windowedRect.top;
        desc.width = m_windowedRect.right - m_windowedRect.left;
        desc.height = m_windowedRect.bottom - m_windowedRect.top;
        desc.parent = m_hwndParent;
    } else {
        // Sized when the graphics start applies the full-screen mode.
        desc.style = m_fullscreenStyle;
    }
    m_hwnd = platform::CreateMainWindow(desc);
    if (!m_hwnd) {
        System_Log("Can't create window");
        return false;
    }
    platform::ShowMainWindow(m_hwnd);

    platform::BeginTimerResolution();
    Random_Seed(0);
    InitPowerStatus();
    InputInit();
    System_InitHook();

    if (!GfxInit()) {
        System_Shutdown();
        return false;
    }

    SoundInit();

    System_Log("Init done.\n");

    m_time = 0.0f;
    m_t0 = m_t0fps = platform::GetTicks();
    m_cfps = 0;
    m_dt = 0;
    m_fps = 0;
    return true;
}

bool HGE_Impl::GfxInit()
{
    if (!m_renderSystem)
        return false;
    ApplyWindowMode();
    if (!m_renderSystem->Init(m_hwnd))
        return false;
    return m_renderSystem->Reset();
}

void HGE_Impl::ComputeWindowRects()
{
    int desktopWidth = 0;
    int desktopHeight = 0;
    platform::GetDesktopSize(&desktopWidth, &desktopHeight);

    m_windowedRect.left = (desktopWidth - m_screenWidth) / 2;
    m_windowedRect.top = (desktopHeight - m_screenHeight) / 2;
    m_windowedRect.right = m_windowedRect.left + m_screenWidth;
    m_windowedRect.bottom = m_windowedRect.top + m_screenHeight;
    m_windowedStyle = platform::WindowStyle::Windowed;
    platform::AdjustWindowRect(&m_windowedRect, m_windowedStyle);

    m_fullscreenRect = {0, 0, m_screenWidth, m_screenHeight};
    m_fullscreenStyle = platform::WindowStyle::FullScreen;

    if (m_hwndParent) {
        // Inside a host the window fills its spot and cannot go full screen.
        m_windowedRect = {0, 0, m_screenWidth, m_screenHeight};
        m_windowedStyle = platform::WindowStyle::Child;
        m_windowed = true;
    }
}

void HGE_Impl::ApplyWindowMode()
{
    if (!m_hwnd)
        return;
    if (m_windowed)
        platform::SetWindowPlacement(m_hwnd, m_windowedStyle, m_windowedRect, false);
    else
        platform::SetWindowPlacement(m_hwnd, m_fullscreenStyle, m_fullscreenRect, true);
}

// ---------------------------------------------------------------- loop --

bool HGE_Impl::System_Start()
{
    if (!m_hwnd) {
        System_Log("System_Start: System_Initiate wasn't called");
        return false;
    }
    if (!m_frameFunc) {
        System_Log("System_Start: No frame function defined");
        return false;
    }

    for (bool& injected : m_injectedKeys)
        injected = false;
    m_active = true;

    while (!m_quitRequested) {
        if (!System_PumpMessage())
            break;
        System_LoopHook();

        if (m_active)
            UpdateMouseOver();

        if (!m_active && !m_dontSuspend) {
            platform::SleepMs(1);
            continue;
        }

        ++m_frameNumber;

        // Two frames are never less than a millisecond apart.
        uint32_t reading;
        do {
            platform::BeginTimerResolution();
            reading = platform::GetTicks();
            platform::EndTimerResolution();
        } while (reading == m_t0);
        m_dt = reading - m_t0;

        const FrameStep step = ComputeFrameStep(m_dt, m_fixedDelta);
        if (!step.runFrame) {
            if (step.sleep)
                platform::SleepMs(1);
            continue;
        }

        m_delta = step.delta;
        m_rawDelta = step.rawDelta;
        m_time += m_delta;
        AdvanceTimers(m_delta);

        m_t0 = reading;
        if (reading - m_t0fps > 1000) {
            m_fps = m_cfps;
            m_cfps = 0;
            m_t0fps = reading;
            UpdatePowerStatus();
        } else {
            ++m_cfps;
        }

        // A scaled cursor must keep sitting where the game thinks it is.
        if (m_cursorSync != 1.0f) {
            float x = 0.0f;
            float y = 0.0f;
            Input_GetMousePos(&x, &y);
            Input_SetMousePos(x, y, false);
        }

        if (m_frameFunc())
            break;
        if (m_renderFunc)
            m_renderFunc();

        TrimTextureCache(m_frameNumber);

        // A host window drives us one frame per call.
        if (m_hwndParent)
            break;

        ClearQueue();
        KeepAwakeStep(m_delta);
    }

    ClearQueue();
    m_active = false;
    return true;
}

bool HGE_Impl::System_PumpMessage()
{
    if (m_hwndParent)
        return true;  // the host pumps its own queue
    platform::Message msg;
    if (!platform::PeekMessage(&msg))
        return true;
    if (msg.type == platform::MsgType::Quit) {
        m_quitRequested = true;
        return false;
    }
    WindowProc(msg);
    return true;
}

void HGE_Impl::KeepAwakeStep(float delta)
{
    m_keepAwakeCountdown -= delta;
    if (m_keepAwakeCountdown < 0.0f) {
        // Windowed play lets the screen saver in; full screen keeps the
        // display on.
        platform::SetKeepAwake(!m_windowed);
        m_keepAwakeCountdown = kKeepAwakePeriod;
    }
}

// ------------------------------------------------------------ shutdown --

void HGE_Impl::System_Shutdown()
{
    System_Log("\nFinishing..");
    platform::EndTimerResolution();
    if (m_searchOpen) {
        m_searchOpen = false;
        m_searchEntries.clear();
        m_searchPos = 0;
    }
    ClearQueue();
    SoundDone();
    if (m_renderSystem)
        m_renderSystem->Shutdown();
    DonePowerStatus();
    if (m_hwnd) {
        platform::DestroyMainWindow(m_hwnd);
        m_hwnd = nullptr;
    }
    System_Log("The End.");
}

// ---------------------------------------------------- window procedure --

namespace {

// What the system does with a close request nobody refused: the window goes
// away and the loop ends with the quit message.
void DefaultClose(bool* active)
{
    *active = false;
    platform::PostQuitMessage();
}

}  // namespace

int HGE_Impl::WindowProc(const platform::Message& msg)
{
    using platform::MsgType;

    if (!m_activateTimeSet) {
        m_lastActivateTime = platform::GetTicks();
        m_activateTimeSet = true;
    }

    switch (msg.type) {
    case MsgType::Destroy:
        m_active = false;
        platform::PostQuitMessage();
        return 0;

    case MsgType::Size:
        if (m_renderSystem)
            m_renderSystem->OnResize(msg.width, msg.height);
        return 0;

    case MsgType::Activate:
        OnActivate(msg.activating);
        return 0;

    case MsgType::SetCursor:
        // Over the client area the game's own cursor stays.
        if (!Input_IsMouseOver())
            platform::SetSystemCursor(kArrowCursor);
        return 0;

    case MsgType::DisplayChange:
        if (g_displayChangeHook)
            g_displayChangeHook();
        ComputeWindowRects();
        ApplyWindowMode();
        if (m_renderSystem)
            m_renderSystem->OnResize(m_screenWidth, m_screenHeight);
        return 0;

    case MsgType::SysKeyDown:
        if (msg.vk == kVkF4) {
            if (m_exitFunc && !m_exitFunc())
                return 0;
            DefaultClose(&m_active);
            return 0;
        }
        // Alt combinations and F10 are game keys: no system menu.
        BuildEvent(INPUT_KEYDOWN, msg.vk, msg.scan, msg.repeat ? HGEINP_REPEAT : 0, -1, -1);
        return 0;

    case MsgType::KeyDown:
        BuildEvent(INPUT_KEYDOWN, msg.vk, msg.scan, msg.repeat ? HGEINP_REPEAT : 0, -1, -1);
        return 0;

    case MsgType::KeyUp:
    case MsgType::SysKeyUp:
        BuildEvent(INPUT_KEYUP, msg.vk, msg.scan, 0, -1, -1);
        return 0;

    case MsgType::SysCommand:
        switch (msg.command) {
        case platform::SysCmd::Close:
            if (m_exitFunc && !m_exitFunc())
                return 0;
            DefaultClose(&m_active);
            return 0;
        case platform::SysCmd::ScreenSave:
            // Windowed the screen saver may start; full screen it may not.
            return 0;
        case platform::SysCmd::MonitorPower:
            return 0;
        case platform::SysCmd::Minimize:
            m_minimizeFlag = true;
            if (m_hwnd)
                platform::MinimizeWindow(m_hwnd);
            return 0;
        case platform::SysCmd::None:
            return 0;
        }
        return 0;

    case MsgType::MouseMove:
        BuildEvent(INPUT_MOUSEMOVE, 0, 0, 0, msg.x, msg.y);
        return 0;

    case MsgType::ButtonDown:
        if (m_hwnd)
            platform::SetKeyboardFocus(m_hwnd);
        BuildEvent(INPUT_MBUTTONDOWN, msg.button, 0, 0, msg.x, msg.y);
        return 0;

    case MsgType::ButtonUp:
        BuildEvent(INPUT_MBUTTONUP, msg.button, 0, 0, msg.x, msg.y);
        return 0;

    case MsgType::ButtonDblClk:
        BuildEvent(INPUT_MBUTTONDOWN, msg.button, 0, HGEINP_REPEAT, msg.x, msg.y);
        return 0;

    case MsgType::MouseWheel:
        // Division truncates toward zero: less than a notch is no notch.
        BuildEvent(INPUT_MOUSEWHEEL, msg.wheelDelta / kWheelUnitsPerNotch, 0, 0, msg.x, msg.y);
        return 0;

    case MsgType::None:
    case MsgType::Quit:
        return 0;
    }
    return 0;
}

void HGE_Impl::OnActivate(bool activating)
{
    const uint32_t now = platform::GetTicks();
    if (now - m_lastActivateTime > kMinimizeSettleMs)
        m_minimizeFlag = false;
    m_lastActivateTime = now;

    if (activating) {
        if (!m_windowed)
            ApplyWindowMode();
        if (m_minimizeFlag) {
            // The focus coming back while a minimize is under way.
            m_minimizeFlag = false;
            return;
        }
        if (!m_windowed && m_hwnd && platform::IsMinimized(m_hwnd))
            return;
    }

    if (m_active == activating)
        return;
    m_active = activating;

    if (activating) {
        if (m_focusGainFunc)
            m_focusGainFunc();
        // Whatever the mouse did while we were away, the game learns where
        // it is now.
        int x = 0;
        int y = 0;
        if (m_hwnd && platform::GetCursorPos(m_hwnd, &x, &y))
            BuildEvent(INPUT_MOUSEMOVE, 0, 0, 0, x, y);
    } else {
        if (m_focusLostFunc)
            m_focusLostFunc();
        if (!m_windowed && m_hwnd)
            platform::MinimizeWindow(m_hwnd);
    }
}
