// Video start, the game window, system cursors, the GL context and message
// boxes, over SDL2.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/GpuInternal.h"
#include "platform/PlatformInternal.h"

// The icon loader is private to this file (static functions), so it cannot
// clash with any other image loader linked into the game.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop
#undef STB_IMAGE_STATIC
#undef STB_IMAGE_IMPLEMENTATION
#undef STBI_ONLY_PNG
#undef STBI_NO_STDIO

namespace platform {
namespace {

bool g_videoReady = false;
// The offscreen driver draws on an EGL pbuffer, whose swap shows nothing
// and so never hands the frame to the driver: without a flush of our own a
// headless game's commands would pile up frame after frame.
bool g_swapFlushesNothing = false;
PlatformWindow* g_mainWindow = nullptr;

MessageIcon g_lastBoxIcon = MessageIcon::None;

// System cursors, created on first use and kept until video shutdown.
SDL_Cursor* g_cursors[SDL_NUM_SYSTEM_CURSORS] = {};

bool EnvIs(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

// Windows cursor ids (IDC_*) to SDL's system cursors.
SDL_SystemCursor SystemCursorFor(int cursorId) {
    switch (cursorId) {
    case 32513: return SDL_SYSTEM_CURSOR_IBEAM;
    case 32514: return SDL_SYSTEM_CURSOR_WAIT;
    case 32515: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case 32642: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case 32643: return SDL_SYSTEM_CURSOR_SIZENESW;
    case 32644: return SDL_SYSTEM_CURSOR_SIZEWE;
    case 32645: return SDL_SYSTEM_CURSOR_SIZENS;
    case 32646: return SDL_SYSTEM_CURSOR_SIZEALL;
    case 32648: return SDL_SYSTEM_CURSOR_NO;
    case 32649: return SDL_SYSTEM_CURSOR_HAND;
    case 32650: return SDL_SYSTEM_CURSOR_WAITARROW;
    case 32512:  // arrow
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

void SetGLAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

void LoadWindowIcon(PlatformWindow* window, const std::string& file) {
    const std::string path = ResolvePath(file);
    if (!FileExists(path))
        return;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw)
        return;
    const Sint64 size = SDL_RWsize(rw);
    std::string bytes;
    if (size > 0 && size < (64 << 20)) {
        bytes.resize(static_cast<size_t>(size));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size())
            bytes.clear();
    }
    SDL_RWclose(rw);
    if (bytes.empty())
        return;

    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels)
        return;
    if (SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window->sdl, surface);
        SDL_FreeSurface(surface);
        window->iconWidth = w;
        window->iconHeight = h;
    }
    stbi_image_free(pixels);
}

}  // namespace

namespace detail {

PlatformWindow* MainWindow() { return g_mainWindow; }
void SetMainWindow(PlatformWindow* window) { g_mainWindow = window; }
bool VideoReady() { return g_videoReady; }

bool VirtualPointer() {
    const char* driver = g_videoReady ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace detail

// ---------------------------------------------------------------- video --

bool InitVideo() {
    if (g_videoReady)
        return true;
    // The game installs its own SIGINT/SIGTERM handling, and closing the
    // window only asks the game whether it may quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // One event is taken per call; SDL's end-of-poll marker would make a
    // call now and then answer "nothing" while events wait.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
    // The game decides about the screen saver itself (SetKeepAwake).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    g_videoReady = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    g_swapFlushesNothing = driver && std::strcmp(driver, "offscreen") == 0;
    // Characters come from the key table, not from text-input events.
    SDL_StopTextInput();
    detail::SeedKeyboardState();
    return true;
}

void ShutdownVideo() {
    if (!g_videoReady)
        return;
    for (SDL_Cursor*& cursor : g_cursors) {
        if (cursor)
            SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
    detail::ResetInputState();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Only now: closing the display still reports the errors of a window
    // that was destroyed under us.
    detail::ForgetWindowLoss();
    g_videoReady = false;
}

namespace {
int g_desktopOverrideWidth = 0;
int g_desktopOverrideHeight = 0;
}  // namespace

void OverrideDesktopSize(int width, int height) {
    g_desktopOverrideWidth = width;
    g_desktopOverrideHeight = height;
}

void GetDesktopSize(int* width, int* height) {
    int w = 0, h = 0;
    SDL_DisplayMode mode{};
    if (g_desktopOverrideWidth > 0 && g_desktopOverrideHeight > 0) {
        w = g_desktopOverrideWidth;
        h = g_desktopOverrideHeight;
    } else if (g_videoReady && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        w = mode.w;
        h = mode.h;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
}

bool IsHeadless() {
    const char* headless = std::getenv("QUORVANE_HEADLESS");
    if (headless && *headless && std::strcmp(headless, "0") != 0)
        return true;
    if (EnvIs("SDL_VIDEODRIVER", "offscreen") || EnvIs("SDL_VIDEODRIVER", "dummy"))
        return true;
    return std::getenv("CI") != nullptr;
}

MessageIcon LastMessageBoxIcon() { return g_lastBoxIcon; }

void ShowMessageBox(const std::string& title, const std::string& text, MessageIcon icon) {
    g_lastBoxIcon = icon;
    if (!IsHeadless()) {
        Uint32 flags = 0;
        switch (icon) {
        case MessageIcon::Information: flags = SDL_MESSAGEBOX_INFORMATION; break;
        case MessageIcon::Warning: flags = SDL_MESSAGEBOX_WARNING; break;
        case MessageIcon::Error: flags = SDL_MESSAGEBOX_ERROR; break;
        case MessageIcon::None: break;
        }
        // No owner window: the boxes come up before the window exists, or
        // from loaders that know nothing of it.
        if (SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr) == 0)
            return;
    }
    // No display to show it on (or the box failed): never block, say it on
    // stderr instead.
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
}

// --------------------------------------------------------------- window --

PlatformWindow* CreateMainWindow(const WindowDesc& desc) {
    if (!InitVideo())
        return nullptr;
    SetGLAttributes();

    // Never ALLOW_HIGHDPI: the back buffer is the screen size and is
    // stretched to whatever the desktop makes of it.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    int x = desc.x, y = desc.y, w = desc.width, h = desc.height;
    switch (desc.style) {
    case WindowStyle::FullScreen:
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        x = y = 0;
        if (w <= 0 || h <= 0)
            GetDesktopSize(&w, &h);
        break;
    case WindowStyle::Child:
        // There is no host window to live in on this system: a borderless
        // window of the requested size stands in for it.
        flags |= SDL_WINDOW_BORDERLESS;
        break;
    case WindowStyle::Windowed:
        break;
    }
    if (w <= 0)
        w = 1;
    if (h <= 0)
        h = 1;

    SDL_Window* sdl = SDL_CreateWindow(desc.title.c_str(), x, y, w, h, flags);
    if (!sdl)
        return nullptr;
    auto window = std::make_unique<PlatformWindow>();
    window->sdl = sdl;
    window->id = SDL_GetWindowID(sdl);
    window->cursorId = desc.cursorId;
    detail::WatchWindowLoss(sdl);
    detail::SetMainWindow(window.get());
    SetSystemCursor(desc.cursorId);
    return window.release();  // owned by the caller until DestroyMainWindow
}

void DestroyMainWindow(PlatformWindow* window) {
    if (!window)
        return;
    std::unique_ptr<PlatformWindow> owned(window);
    DestroyGLContext(window);
    if (g_mainWindow == window)
        detail::SetMainWindow(nullptr);
    if (window->sdl)
        SDL_DestroyWindow(window->sdl);
}

void ShowMainWindow(PlatformWindow* window) {
    if (window && window->sdl)
        SDL_ShowWindow(window->sdl);
}

void SetWindowTitle(PlatformWindow* window, const std::string& utf8) {
    if (window && window->sdl)
        SDL_SetWindowTitle(window->sdl, utf8.c_str());
}

// Like a Windows resource name: small integers are ids (111 is the game's
// icon, "game.png" beside the program); anything larger points at a file
// name in the program folder.
void SetWindowIconResource(PlatformWindow* window, intptr_t resource) {
    if (!window || !window->sdl || resource == 0)
        return;
    if (resource > 0 && resource < 0x10000) {
        if (resource == 111)
            LoadWindowIcon(window, GetProgramFolder() + "game.png");
        return;
    }
    const char* name = reinterpret_cast<const char*>(resource);
    if (*name)
        LoadWindowIcon(window, GetProgramFolder() + name);
}

void GetWindowIconSize(PlatformWindow* window, int* width, int* height) {
    if (width)
        *width = window ? window->iconWidth : 0;
    if (height)
        *height = window ? window->iconHeight : 0;
}

void SetWindowPlacement(PlatformWindow* window, WindowStyle style, const Rect& rect, bool topmost) {
    if (!window || !window->sdl)
        return;
    SDL_Window* sdl = window->sdl;
    if (style == WindowStyle::FullScreen) {
        SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        if (SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN)
            SDL_SetWindowFullscreen(sdl, 0);
        SDL_SetWindowBordered(sdl, style == WindowStyle::Windowed ? SDL_TRUE : SDL_FALSE);
        const int w = rect.right - rect.left, h = rect.bottom - rect.top;
        if (w > 0 && h > 0)
            SDL_SetWindowSize(sdl, w, h);
        SDL_SetWindowPosition(sdl, rect.left, rect.top);
    }
    SDL_SetWindowAlwaysOnTop(sdl, topmost ? SDL_TRUE : SDL_FALSE);
}

// The window manager adds the decorations around the client area, and the
// window is created with its client size: the rectangle stays as it is.
void AdjustWindowRect(Rect* rect, WindowStyle style) {}

void GetClientSize(PlatformWindow* window, int* width, int* height) {
    int w = 0, h = 0;
    if (window && window->sdl)
        SDL_GetWindowSize(window->sdl, &w, &h);
    if (width)
        *width = w;
    if (height)
        *height = h;
}

Rect GetWindowRect(PlatformWindow* window) {
    Rect r{0, 0, 0, 0};
    if (!window || !window->sdl)
        return r;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window->sdl, &x, &y);
    SDL_GetWindowSize(window->sdl, &w, &h);
    r.left = x;
    r.top = y;
    r.right = x + w;
    r.bottom = y + h;
    return r;
}

void MoveWindow(PlatformWindow* window, int x, int y) {
    if (window && window->sdl)
        SDL_SetWindowPosition(window->sdl, x, y);
}

bool IsMinimized(PlatformWindow* window) {
    return window && window->sdl && (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_MINIMIZED) != 0;
}

void MinimizeWindow(PlatformWindow* window) {
    if (window && window->sdl)
        SDL_MinimizeWindow(window->sdl);
}

void SetSystemCursor(int cursorId) {
    if (!g_videoReady)
        return;
    const SDL_SystemCursor which = SystemCursorFor(cursorId);
    if (!g_cursors[which])
        g_cursors[which] = SDL_CreateSystemCursor(which);
    if (g_cursors[which])
        SDL_SetCursor(g_cursors[which]);
}

struct ColorCursor {
    SDL_Cursor* sdl = nullptr;
    int width = 0;
    int height = 0;
};

ColorCursor* CreateColorCursor(const std::string& path, int hotX, int hotY) {
    const std::string resolved = ResolvePath(path);
    if (!FileExists(resolved))
        return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(resolved.c_str(), "rb");
    if (!rw)
        return nullptr;
    const Sint64 size = SDL_RWsize(rw);
    std::string bytes;
    // A cursor image is a few kilobytes; anything huge is not one.
    if (size > 0 && size < (16 << 20)) {
        bytes.resize(static_cast<size_t>(size));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size())
            bytes.clear();
    }
    SDL_RWclose(rw);
    if (bytes.empty())
        return nullptr;

    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels)
        return nullptr;
    auto cursor = std::make_unique<ColorCursor>();
    cursor->width = w;
    cursor->height = h;
    if (g_videoReady) {
        if (SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
            // Drivers without a pointer of their own refuse; the cursor then
            // shows nothing but keeps its place in the animation.
            cursor->sdl = SDL_CreateColorCursor(surface, hotX, hotY);
            SDL_FreeSurface(surface);
        }
    }
    stbi_image_free(pixels);
    return cursor.release();
}

void DestroyColorCursor(ColorCursor* cursor) {
    if (!cursor)
        return;
    if (cursor->sdl && g_videoReady) {
        if (SDL_GetCursor() == cursor->sdl)
            SetSystemCursor(32512);
        SDL_FreeCursor(cursor->sdl);
    }
    delete cursor;
}

void SetColorCursor(ColorCursor* cursor) {
    if (cursor && cursor->sdl && g_videoReady)
        SDL_SetCursor(cursor->sdl);
}

void GetColorCursorSize(const ColorCursor* cursor, int* width, int* height) {
    *width = cursor ? cursor->width : 0;
    *height = cursor ? cursor->height : 0;
}

// There is no portable way to ask a Linux desktop where its panels are.
bool GetTaskbarRect(Rect* rect) { return false; }

// ------------------------------------------------------------------- GL --

bool CreateGLContext(PlatformWindow* window) {
    if (!window || !window->sdl)
        return false;
    if (window->gl)
        return MakeGLContextCurrent(window);
    SetGLAttributes();
    window->gl = SDL_GL_CreateContext(window->sdl);
    if (!window->gl)
        return false;
    return MakeGLContextCurrent(window);
}

void DestroyGLContext(PlatformWindow* window) {
    if (!window || !window->gl)
        return;
    // The GPU device forgets what lived on the context.
    gpu::detail::GpuContextDestroyed(window->gl);
    if (SDL_GL_GetCurrentContext() == window->gl)
        SDL_GL_MakeCurrent(window->sdl, nullptr);
    SDL_GL_DeleteContext(window->gl);
    window->gl = nullptr;
}

// A null window releases whatever context is current on this thread.
bool MakeGLContextCurrent(PlatformWindow* window) {
    if (!window) {
        SDL_Window* any = g_mainWindow ? g_mainWindow->sdl : nullptr;
        return SDL_GL_MakeCurrent(any, nullptr) == 0;
    }
    if (!window->sdl || !window->gl)
        return false;
    return SDL_GL_MakeCurrent(window->sdl, window->gl) == 0;
}

namespace {

// Vertical-blank pacing. Where the driver cannot wait for the display (the
// offscreen driver, or a refused swap interval), the swap itself sleeps to
// the display's rate, so a game that presents with vsync never spins a core.
int g_swapInterval = 0;
bool g_paceInSoftware = false;
uint32_t g_nextPresentMs = 0;

uint32_t FramePeriodMs() {
    SDL_DisplayMode mode;
    int hz = 60;
    if (g_videoReady && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    return static_cast<uint32_t>(1000 / hz);
}

void PaceSwap() {
    if (!g_paceInSoftware || g_swapInterval <= 0)
        return;
    const uint32_t period = FramePeriodMs() * static_cast<uint32_t>(g_swapInterval);
    const uint32_t now = GetTicks();
    const int32_t ahead = static_cast<int32_t>(g_nextPresentMs - now);
    if (ahead > 0 && ahead <= static_cast<int32_t>(period)) {
        SleepMs(static_cast<uint32_t>(ahead));
        g_nextPresentMs += period;
    } else {
        // Fell behind (or first frame): start counting from now.
        g_nextPresentMs = now + period;
    }
}

}  // namespace

void SwapWindow(PlatformWindow* window) {
    if (window && window->sdl && window->gl) {
        if (g_swapFlushesNothing)
            glFlush();
        SDL_GL_SwapWindow(window->sdl);
        PaceSwap();
    }
}

void SetSwapInterval(int interval) {
    if (!g_videoReady)
        return;
    // Tests and benchmarks run frames back to back.
    const char* noVsync = std::getenv("QUORVANE_NO_VSYNC");
    if (noVsync && std::strcmp(noVsync, "1") == 0)
        interval = 0;
    g_swapInterval = interval;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool noDisplay = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    const bool refused = SDL_GL_SetSwapInterval(interval) != 0;
    g_paceInSoftware = interval > 0 && (noDisplay || refused);
}

void* GLGetProcAddress(const char* name) {
    if (!g_videoReady || !name)
        return nullptr;
    return SDL_GL_GetProcAddress(name);
}

}  // namespace platform
