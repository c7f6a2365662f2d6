// Keeps the scene view's screen offset inside what the visible area allows
// while a game is shown at normal scale. The frame callback and the game
// control center's update each call Update once per frame.
//
// One global object without state of its own; main thread.
#pragma once

class ScreenScroller {
public:
    // Clamps the offset of the scene view (g_sceneZoom) to the range that
    // the visible area (the logical screen size) leaves around the scene
    // (the game parameters' logical screen size): x into
    // [0, visible - scene], y into [-(visible - scene), 0]. Nothing while
    // the control center holds the field (moving it, zoomed in, or not yet
    // updated once) or no profile is current.
    static void Update();
};

extern ScreenScroller g_screenScroller;
