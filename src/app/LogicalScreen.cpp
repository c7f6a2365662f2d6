#include "app/LogicalScreen.h"

#include <cmath>

#include "app/Application.h"
#include "engine/core/hge.h"
#include "xml/GameParams.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "engine/render/SceneZoom.h"

namespace {

float DesignWidth()
{
    float w = 0.0f;
    GetDesignSize(&w, nullptr);
    return w;
}

float DesignHeight()
{
    float h = 0.0f;
    GetDesignSize(nullptr, &h);
    return h;
}

ScreenLayout g_layout;
// Back-buffer pixels per window pixel: 1 unless the window did not take
// the engine's screen size.
float g_bufferPerWindowX = 1.0f;
float g_bufferPerWindowY = 1.0f;

bool CurrentProfileWide()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    return profile && profile->settings.wide_screen != 0;
}

}  // namespace

ScreenLayout ComputeScreenLayout(float clientW, float clientH, int windowW, int windowH, bool wide)
{
    ScreenLayout layout;
    const float ww = static_cast<float>(windowW);
    const float wh = static_cast<float>(windowH);
    const float aspect = ww / wh;
    layout.pillar = clientH * aspect <= clientW;

    float contentW = clientW;
    float contentH = clientH;
    float sx = 1.0f;
    float sy = 1.0f;
    if (wide) {
        sx = clientW / ww;
        sy = clientH / wh;
    } else if (layout.pillar) {
        contentW = clientH * aspect;
        sx = contentW / ww;
        sy = clientH / wh;
    } else {
        contentH = clientW / aspect;
        sx = clientW / ww;
        sy = contentH / wh;
    }

    // A zero client area gives a zero scale; the bars then stay empty
    // instead of becoming 0 / 0.
    if (layout.pillar) {
        layout.offsetX = clientW * 0.5f - contentW * 0.5f;
        layout.offsetY = 0.0f;
        const float side = sx != 0.0f ? layout.offsetX / sx : 0.0f;
        layout.bar1 = {-side, 0.0f, 0.0f, wh};
        layout.bar2 = {ww, 0.0f, side + ww + 1.0f, wh};
    } else {
        layout.offsetX = 0.0f;
        layout.offsetY = clientH * 0.5f - contentH * 0.5f;
        const float side = sy != 0.0f ? layout.offsetY / sy : 0.0f;
        layout.bar1 = {0.0f, -side, ww, 0.0f};
        layout.bar2 = {0.0f, wh, ww, side + wh};
    }
    layout.scaleX = sx;
    layout.scaleY = sy;
    return layout;
}

void WindowToLogical(const ScreenLayout& layout, float* x, float* y)
{
    if (layout.scaleX != 0.0f) {
        *x = std::floor(*x / layout.scaleX + 0.5f);
    }
    if (layout.scaleY != 0.0f) {
        *y = std::floor(*y / layout.scaleY + 0.5f);
    }
    *x += std::floor(layout.bar1.x1 + 0.5f);
    *y += std::floor(layout.bar1.y1 + 0.5f);
}

void LogicalToWindow(const ScreenLayout& layout, float x, float y, float* px, float* py)
{
    *px = x - layout.bar1.x1;
    if (layout.scaleX != 0.0f) {
        *px *= layout.scaleX;
    }
    *py = y - layout.bar1.y1;
    if (layout.scaleY != 0.0f) {
        *py *= layout.scaleY;
    }
}

WindowSize FitDesignToDesktop(float designW, float designH, int desktopW, int desktopH)
{
    WindowSize size{static_cast<int>(designW), static_cast<int>(designH)};
    if (designW >= static_cast<float>(desktopW) || designH >= static_cast<float>(desktopH)) {
        while (size.width + 8 >= desktopW) {
            size.width -= 50;
            size.height = static_cast<int>(static_cast<float>(size.width) * designH / designW);
        }
        while (size.height + 70 >= desktopH) {
            size.height -= 50;
            size.width = static_cast<int>(static_cast<float>(size.height) * designW / designH);
        }
    }
    return size;
}

WindowMove ComputeTaskbarClearance(const platform::Rect& window, const platform::Rect& taskbar, int screenW,
                                   int screenH)
{
    WindowMove move;
    const int tw = taskbar.right - taskbar.left;
    const int th = taskbar.bottom - taskbar.top;
    const int e = tw < th ? tw : th;
    bool topOrLeft = tw == screenW && taskbar.top == 0;
    if (th == screenH) {
        topOrLeft = taskbar.left == 0;
    }
    if (tw > th) {
        if (topOrLeft) {
            if (window.top < taskbar.bottom) {
                move.dy = e;
            }
        } else if (window.bottom > screenH - e) {
            move.dy = -(window.top < e ? window.top : e);
        }
    } else {
        if (topOrLeft) {
            if (window.left < taskbar.right) {
                move.dx = e;
            }
        } else if (window.right > screenW - e) {
            move.dx = -(window.left < e ? window.left : e);
        }
    }
    return move;
}



WindowSize GetWindowSize()
{
    WindowSize size{g_gameParams.default_window_width, g_gameParams.default_window_height};
    if (size.width <= 0) {
        size.width = static_cast<int>(DesignWidth());
    }
    if (size.height <= 0) {
        size.height = static_cast<int>(DesignHeight());
    }
    return size;
}




const ScreenLayout& GetScreenLayout()
{
    return g_layout;
}

void UpdateScreenTransform()
{
    g_layout.scaleX = 1.0f;
    g_layout.scaleY = 1.0f;
    const int designW = static_cast<int>(DesignWidth());
    const int designH = static_cast<int>(DesignHeight());
    SetScreenSize(designW, designH);
    g_sceneZoom.screenWidth = designW;
    g_sceneZoom.screenHeight = designH;
    g_sceneZoom.screenWidthF = static_cast<float>(designW);

    // The picture is laid out in the back buffer, which has the engine's
    // screen size and is stretched onto the window. Mostly the two sizes
    // agree; where the window did not follow (full screen that the desktop
    // refused, a window resized by hand), laying out by the window would
    // crop the picture.
    int clientW = 0;
    int clientH = 0;
    g_bufferPerWindowX = 1.0f;
    g_bufferPerWindowY = 1.0f;
    if (g_pHGE) {
        if (HWND window = g_pHGE->System_GetStateHwnd(HGE_HWND)) {
            int windowW = 0;
            int windowH = 0;
            platform::GetClientSize(window, &windowW, &windowH);
            clientW = g_pHGE->System_GetStateInt(HGE_SCREENWIDTH);
            clientH = g_pHGE->System_GetStateInt(HGE_SCREENHEIGHT);
            if (clientW <= 0 || clientH <= 0) {
                clientW = windowW;
                clientH = windowH;
            }
            // The mouse moves over the window, the layout is in the buffer.
            if (windowW > 0 && windowH > 0) {
                g_bufferPerWindowX = static_cast<float>(clientW) / static_cast<float>(windowW);
                g_bufferPerWindowY = static_cast<float>(clientH) / static_cast<float>(windowH);
            }
        }
    }
    const WindowSize window = GetWindowSize();
    g_layout = ComputeScreenLayout(static_cast<float>(clientW), static_cast<float>(clientH), window.width,
                                   window.height, CurrentProfileWide());
    if (g_pHGE) {
        g_pHGE->Gfx_SetTransform(0.0f, 0.0f, g_layout.offsetX, g_layout.offsetY, 0.0f, g_layout.scaleX,
                                 g_layout.scaleY);
    }
}

void GetMousePos(float* x, float* y)
{
    if (!x || !y || !g_pHGE) {
        return;
    }
    g_pHGE->Input_GetMousePos(x, y);
    *x *= g_bufferPerWindowX;
    *y *= g_bufferPerWindowY;
    WindowToLogical(g_layout, x, y);
}

void SetMousePos(const float* x, const float* y, bool flag)
{
    if (!x || !y || !g_pHGE) {
        return;
    }
    float px = 0.0f;
    float py = 0.0f;
    LogicalToWindow(g_layout, *x, *y, &px, &py);
    if (g_bufferPerWindowX != 0.0f && g_bufferPerWindowY != 0.0f) {
        px /= g_bufferPerWindowX;
        py /= g_bufferPerWindowY;
    }
    g_pHGE->Input_SetMousePos(px, py, flag);
}

void FitWindowSize(bool force)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile || !g_pHGE) {
        return;
    }
    const bool fullScreen = profile->settings.full_screen != 0;
    if (!force && g_pHGE->System_GetStateBool(HGE_WINDOWED) != fullScreen) {
        return;
    }
    int desktopW = 0;
    int desktopH = 0;
    platform::GetDesktopSize(&desktopW, &desktopH);
    // The fit is the window's size only. The logical screen stays the
    // design size, so a window smaller than the design shows the whole
    // picture scaled down between bars rather than its top-left corner.
    const WindowSize fit = FitDesignToDesktop(DesignWidth(), DesignHeight(), desktopW, desktopH);

    int width = desktopW;
    int height = desktopH;
    if (!fullScreen) {
        width = fit.width;
        height = fit.height;
    }
    g_pHGE->System_SetStateInt(HGE_SCREENWIDTH, width);
    g_pHGE->System_SetStateInt(HGE_SCREENHEIGHT, height);
    SetScreenSize(width, height);
    g_pHGE->Gfx_ResetViewport();
}

void PlaceWindowClearOfTaskbar()
{
    if (!g_pHGE) {
        return;
    }
    HWND window = g_pHGE->System_GetStateHwnd(HGE_HWND);
    platform::Rect taskbar{};
    if (!window || !platform::GetTaskbarRect(&taskbar)) {
        // No taskbar: nothing can cover the window.
        return;
    }
    const platform::Rect rect = platform::GetWindowRect(window);
    int screenW = 0;
    int screenH = 0;
    platform::GetDesktopSize(&screenW, &screenH);
    const WindowMove move = ComputeTaskbarClearance(rect, taskbar, screenW, screenH);
    if (move.dx != 0 || move.dy != 0) {
        platform::MoveWindow(window, rect.left + move.dx, rect.top + move.dy);
    }
}
