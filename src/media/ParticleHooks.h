// What the particle systems ask of the layers above them: the difficulty
// and effect options of the current profile (player data), the window's
// activity (application), the automatic test's quiet run (debug), the
// mouse force that stirs "001-snow" (scene) and the status-check controls
// of the current interface (GUI). Those layers fill these slots at
// start-up.
//
// A null slot answers as a game with nothing loaded would: no current
// profile, the window active, no automatic test, no force and no controls.
//
// Main thread.
#pragma once

#include <string>

// The current profile's settings that decide which effects are shown.
struct ParticleProfileFilter {
    int levelDifficulty = 0;  // 0 easy, 1 normal, 2 hard, 3 custom
    bool sparklesOnActiveAreas = true;
    bool sparklesOnHiddenObjects = true;
    bool specialEffects = true;
};

struct ParticleHooks {
    // False when there is no current profile; otherwise fills `out`.
    bool (*profileFilter)(ParticleProfileFilter* out) = nullptr;
    // The application is active (its window has the focus).
    bool (*isAppActive)() = nullptr;
    // The automatic test runs, and runs with its quiet flag set.
    bool (*isAutoTest)() = nullptr;
    bool (*isQuietTest)() = nullptr;
    // The mouse particle force's list of systems to push.
    void (*addForceHandle)(int handle) = nullptr;
    void (*removeForceHandle)(int handle) = nullptr;
    // The particle-controller status check of that name in the current
    // interface: take or drop a system under one of its params.
    void (*bindStatusCheck)(const std::string& control, const std::string& param, int handle) = nullptr;
    void (*unbindStatusCheck)(const std::string& control, int handle) = nullptr;
};

extern ParticleHooks g_particleHooks;
