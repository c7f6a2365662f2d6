// The frame-rate display and the developers' debug switches: with the debug
// flag on and the game in focus, the GUI control "fps" shows the frame
// rate, and held keys flip process-wide switches that other subsystems read.
//
// The switches live in one global (`g_debugSwitches`); `UpdateFpsOverlay`
// runs once per frame from the frame callback, right after the debug keys,
// and ends by computing the debug-key lock that makes held-key actions fire
// once per press. Main thread only.
#pragma once

#include <cstdint>

struct DebugSwitches {
    bool fpsVisible = false;       // Alt+F toggles
    bool altFMemory = false;       // Alt and F were both held last frame
    bool f4Key = false;            // this frame only
    bool eKey = false;             // this frame only
    bool f2Key = false;            // this frame only
    bool mKey = false;             // cleared by the frame callback at the end of the frame
    int objectMask = 0;            // keys "2" to "7"
    bool tabToggle = false;        // the debug mask view
    bool scrollToggle = false;
    bool f8Toggle = false;
    bool soundListToggle = false;
    int soundListMark = -1;        // the cheat overlay's marked sound entry
    bool fToggle = false;
    int16_t overlayMode = 0;       // 0 to 3, "," and "."
    bool keyLock = false;          // some lock key was held at the end of the last update
};

extern DebugSwitches g_debugSwitches;

void UpdateFpsOverlay();

// The name of a debug object mask value ("world_object", "hint_delta",
// "particle_ao", "state_particle", "movie_pos"); empty for any other.
const char* DebugMaskName(int mask);

// Back to the start values (tests).
void ResetDebugSwitches();
