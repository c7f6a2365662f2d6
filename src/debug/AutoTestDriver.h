// The automatic test driver: plays the game by itself when the command line
// holds "auto_test", through the frame, render and state-iteration hooks.
//
// Main thread. For now every step answers false; the driver will live here.
#pragma once

#include "scene/services/AutoTestWatch.h"

class CWorldObject;

// Raised by the automatic test to skip the intro: the first intro ends at
// once, and an intro before the first game is let go (its text tokens are
// written to the voice-over list first under "auto_test"); the main menu
// clears it once it let a held intro go.
extern bool AutoTestSkipIntro;

class AutoTestDriver {
public:
    static bool FrameStep(float dt);
    static bool RenderStep();
    static bool IterateState(CWorldObject* object, int state);
    // The debug-draw switch of the driver's configuration: while on, meshes
    // outline their cells when the End key is held.
    static bool IsDebugDraw();
};

// The driver's watch over the world objects' iterations; start-up binds one
// only for "auto_test".
class AutoTestIterationWatch final : public AutoTestWatch {
public:
    void ObjectIterated(CWorldObject* object, int newIndex) override { AutoTestDriver::IterateState(object, newIndex); }
};
