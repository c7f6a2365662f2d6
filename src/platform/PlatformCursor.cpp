// The pointer's display counter over SDL's show/hide switch.

#include <SDL.h>

#include "platform/Platform.h"

namespace platform {
namespace {

int g_cursorCounter = 0;

}  // namespace

int ShowCursor(bool show)
{
    g_cursorCounter += show ? 1 : -1;
    SDL_ShowCursor(g_cursorCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return g_cursorCounter;
}

}  // namespace platform
