// The render callback: draws one frame, called by the engine's main loop
// after the frame callback. It applies a pending switch between windowed
// and full-screen mode, lets the root stage and the current scene draw,
// covers the window outside the logical screen with black bars, chooses the
// mouse cursor, draws the overlays, and serves the screenshot, the
// save-screen capture, the snapshot marker and the debug frame capture.
//
// Main thread only.
#pragma once

#include <cstdint>

// The colour of the letterbox bars.
constexpr uint32_t kLetterboxColor = 0xFF000000;

// Set by the snapshot-marker step; the next frame writes the screenshot
// under "ScreenShots" and clears it.
extern bool g_screenshotRequest;
// Set by a debug key: the next frame draws a marker at the mouse and then
// asks for a screenshot.
extern bool g_snapshotMarkerRequest;
// Set by a debug key: enables the "P" frame capture.
extern bool g_frameCaptureSwitch;

// The engine's render function; always false.
bool OnRender();

// A filled quad (x1, y1)-(x2, y2) in logical coordinates, whatever the scene
// zoom: no texture, alpha blending, depth 0.5, one colour.
void DrawRect(float x1, float y1, float x2, float y2, uint32_t color);
// The same with the corners (x1, y1), (x2, middle y), (x2, y2), (middle x,
// y2): an arrow whose tip is (x1, y1).
void DrawArrowMarker(float x1, float y1, float x2, float y2, uint32_t color);

// The hardware cursor type shown for a game cursor kind (the selected
// software cursor); kind 5 walks in the transition direction (radians).
// resetArrow tells whether the engine's cursor resource goes back to the
// standard arrow first.
int HardwareCursorForKind(int kind, float transitionAngle, bool* resetArrow);
// The walking cursor type (5 to 12, or 14) for a direction in radians.
int TransitionCursorType(float angle);
