// The frame callback: advances the whole application by one frame, called
// by the engine's main loop before the render callback.
//
// Main thread. The loading thread writes the loading-done flag (one byte,
// once per load); everything else here belongs to the main thread.
#pragma once

// False while the hidden-object scene's loading thread runs.
extern bool g_sceneReady;
// Set by the loading thread when it has finished.
extern bool g_loadingDone;
// The software-cursor kind wanted for this frame: 0 at the start of each
// frame, set by any code during the frame, selected by the render callback.
extern int g_frameCursor;
// True at the start of each frame; code that wants no operating-system
// cursor for the frame clears it.
extern bool g_cursorVisible;
// A movie playing above everything (started by the hidden-object scene), or
// null; advanced by the frame callback, drawn by the render callback.
class CMovieImpl;
extern CMovieImpl* g_overlayMovie;

// The engine's frame function; always false (the loop goes on).
bool OnFrame();
// Set by the loading thread; the next frame clears it and ignores Escape.
extern bool g_skipNextEscape;

// The Escape dialogs: whether one that Escape closes is open, and closing
// the first one found.
bool AnyEscapeDialogOpen();
void CloseEscapeDialog();
