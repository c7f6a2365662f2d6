// The logical screen: all game content is laid out in the design size
// (normally 1024 x 768) and mapped into the window's client area with one
// uniform scale, centred between black bars (or stretched on both axes with
// the profile's wide-screen option). Also the mouse mapping, the window
// size fit and the move off the taskbar.
//
// Main thread. The pure computations (layout, mouse mapping, fit, taskbar
// move) take all their inputs as arguments; the functions below them read
// the engine, the game parameters and the current profile.
#pragma once

#include "engine/render/SceneZoom.h"

#include "platform/Platform.h"

// A letterbox bar in logical coordinates.
struct LetterboxBar {
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
};

// Where the logical screen lands in the client area.
struct ScreenLayout {
    float scaleX = 1.0f;   // window pixels per logical unit
    float scaleY = 1.0f;
    float offsetX = 0.0f;  // pixels from the client corner to the logical origin
    float offsetY = 0.0f;
    bool pillar = true;    // bars left and right (else top and bottom)
    LetterboxBar bar1;     // left or top
    LetterboxBar bar2;     // right or bottom
};

// The layout of a window size (the logical area, WW x WH) in a client area
// of CW x CH pixels.
ScreenLayout ComputeScreenLayout(float clientW, float clientH, int windowW, int windowH, bool wide);
// Window pixels to logical coordinates (rounded to whole units).
void WindowToLogical(const ScreenLayout& layout, float* x, float* y);
// Logical coordinates to window pixels.
void LogicalToWindow(const ScreenLayout& layout, float x, float y, float* px, float* py);

struct WindowSize {
    int width = 0;
    int height = 0;
};
// The windowed-mode size for a design size on a desktop: the design size,
// made smaller in steps of 50 pixels with its proportions kept while it
// does not fit.
WindowSize FitDesignToDesktop(float designW, float designH, int desktopW, int desktopH);

// How far a window must move so that the taskbar does not cover it.
struct WindowMove {
    int dx = 0;
    int dy = 0;
};
WindowMove ComputeTaskbarClearance(const platform::Rect& window, const platform::Rect& taskbar, int screenW,
                                   int screenH);

// ---- the logical screen of the running game ----

// The design size: engine/render/SceneZoom.h.
// The window size: the game parameters' default_window_width and
// default_window_height, the design size when they are not set.
WindowSize GetWindowSize();

// The screen size: engine/render/SceneZoom.h.

// The layout of the last UpdateScreenTransform.
const ScreenLayout& GetScreenLayout();

// Recomputes the layout from the engine's screen size (the back buffer,
// stretched onto the window's client area) and hands the transform to the
// engine.
void UpdateScreenTransform();
// The mouse in logical coordinates; nothing when a pointer is null.
void GetMousePos(float* x, float* y);
// Moves the mouse to a logical position; nothing when a pointer is null.
void SetMousePos(const float* x, const float* y, bool flag);
// Chooses the window size and the engine's screen size when the current
// profile asks for the other mode (or always with force).
void FitWindowSize(bool force);
// Moves the engine window off the taskbar.
void PlaceWindowClearOfTaskbar();
