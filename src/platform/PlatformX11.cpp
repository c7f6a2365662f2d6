// The game window under X11, when another program destroys it. Any X
// client may destroy any window; the requests we send it afterwards (the
// next frame's swap at the latest) then fail, and Xlib's answer to a
// failed request is to print it and end the process on the spot: no
// shutdown, no saved settings, the lock file left behind. We take the lost
// window as a close request instead, so the game ends in order.
//
// Kept out of the unity batches (cmake/Subsystems.cmake): Xlib's macros
// (None, Status, Bool...) would clash with the names of the files beside it.
// The game's own headers first: Xlib's macros must not reach them.
#include "platform/PlatformInternal.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <unistd.h>

#include <atomic>

namespace platform::detail {
namespace {

// The X window id of the game window, 0 while none is watched.
std::atomic<unsigned long> g_xWindow{0};
// Set by the error handler once a request on the window failed; every
// error after that belongs to the window's remains and is dropped too.
std::atomic<bool> g_xWindowLost{false};
std::atomic<bool> g_xLossReported{false};
XErrorHandler g_previousXHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error)
{
    const unsigned long window = g_xWindow.load();
    if (window != 0 && (error->resourceid == window || g_xWindowLost.load())) {
        g_xWindowLost.store(true);
        return 0;
    }
    // A handler further down the chain that leads back here (a video
    // restart can put ours behind SDL's) must not go round for ever.
    static thread_local bool passing = false;
    if (passing || !g_previousXHandler)
        return 0;
    passing = true;
    const int result = g_previousXHandler(display, error);
    passing = false;
    return result;
}

// The connection to the display is gone (its server ended). Xlib ends the
// process when this returns, through exit(): the static objects of a game
// still in the middle of a frame would then be torn down under it, and
// crash. Nothing can be drawn or shut down in order any more: end at once.
// The lock is a file lock, which goes with the process; the next start
// takes it over.
int OnXDisplayLost(Display*)
{
    static const char kLine[] = "The connection to the display was lost.\n";
    const ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    (void)written;
    _exit(1);
}

}  // namespace

void WatchWindowLoss(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    g_xWindowLost.store(false);
    g_xLossReported.store(false);
    g_xWindow.store(static_cast<unsigned long>(info.info.x11.window));
    // In front of SDL's own handler, which still answers every other error.
    const XErrorHandler previous = XSetErrorHandler(OnXError);
    if (previous != OnXError)
        g_previousXHandler = previous;
    XSetIOErrorHandler(OnXDisplayLost);
}

void ForgetWindowLoss()
{
    g_xWindow.store(0);
    g_xWindowLost.store(false);
    g_xLossReported.store(false);
}

bool TakeWindowLoss()
{
    return g_xWindowLost.load() && !g_xLossReported.exchange(true);
}

}  // namespace platform::detail
