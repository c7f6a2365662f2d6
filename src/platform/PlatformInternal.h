// Internals of the platform layer, shared by its own files and its tests.
//
// Nothing outside src/platform/ and tests/platform/ includes this header:
// the rest of the game sees only Platform.h.
//
// Threads: the window and message state belongs to the main thread; the
// pure helpers (key table, URL check, wildcard match) may run anywhere.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/Platform.h"

// The one game window and what hangs on it.
struct PlatformWindow {
    SDL_Window* sdl = nullptr;
    SDL_GLContext gl = nullptr;
    uint32_t id = 0;           // SDL window id, to match events
    int cursorId = 32512;      // system cursor of the window
    bool mouseOver = false;    // between enter and leave events
    int iconWidth = 0;         // the icon last set, 0 x 0 for none
    int iconHeight = 0;
};

namespace platform {

// Windows virtual-key code for an SDL key, 0 when the key has none.
// Letters follow the layout (by key code); everything else goes by its
// physical position (scan code).
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scan);


// Folder-listing pattern match: '*' any run, '?' one character, compared
// without regard to ASCII case. "*.*" matches every name, and a pattern
// ending in ".*" also matches the same name without an extension.
bool MatchWildcard(const std::string& pattern, const std::string& name);

// Case-insensitive (ASCII) ordering used for folder listings.
bool LessNoCase(const std::string& a, const std::string& b);

namespace detail {

// The window the message layer translates events for (null when none).
PlatformWindow* MainWindow();
void SetMainWindow(PlatformWindow* window);

// True once InitVideo succeeded and until ShutdownVideo.
bool VideoReady();

// True under video drivers without a real pointer or focus (offscreen,
// dummy): the cursor then only exists as the position we last set.
bool VirtualPointer();

// The message layer's view of the cursor, in client pixels.
void RememberCursor(int x, int y);
bool KnownCursor(int* x, int* y);

// Seeds the lock-key toggles from the system (at video start), and forgets
// everything held (at video shutdown).
void SeedKeyboardState();
void ResetInputState();

// A game window that another program destroys (X11): from then on the
// window's errors are dropped, and TakeWindowLoss answers true once, so the
// message layer hands out a close request. Nothing on other systems.
void WatchWindowLoss(SDL_Window* window);
void ForgetWindowLoss();
bool TakeWindowLoss();

}  // namespace detail
}  // namespace platform
