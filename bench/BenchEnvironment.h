// The set-up every benchmark program starts with, before anything else
// runs: headless (the offscreen video driver and no message boxes, unless
// the caller chose otherwise) and frames back to back. Without the last,
// a headless swap waits for the next 16 ms step of the 60 Hz grid, and
// every drawn frame would measure that wait instead of its own work.
#pragma once

#include <cstdlib>

inline void UseBenchEnvironment()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("QUORVANE_HEADLESS", "1", 0);
    setenv("QUORVANE_NO_VSYNC", "1", 1);
}
