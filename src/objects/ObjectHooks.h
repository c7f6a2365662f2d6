// What the object model asks of the layers above it: the game flow, the
// automatic test and the logical screen live higher up, and fill these
// slots at start-up. A null slot answers as a game with nothing running
// would (no control center, no blocking dialog, no debug drawing, the
// pointer at the origin).
//
// Main thread.
#pragma once

struct ObjectHooks {
    // True while a scene with a game control center is current.
    bool (*hasControlCenter)() = nullptr;
    // True while one of the game screen's blocking dialogs is open: meshes
    // then ignore the arrow keys.
    bool (*isBlockingDialogOpen)() = nullptr;
    // The automatic test's debug-draw switch: while on, meshes and
    // materials outline what they draw when the End key is held.
    bool (*isDebugDraw)() = nullptr;
    // The pointer in logical screen coordinates.
    void (*getMousePos)(float* x, float* y) = nullptr;
};

extern ObjectHooks g_objectHooks;

// Shorthands that read a slot and give the neutral answer when it is empty.
bool HookHasControlCenter();
bool HookIsBlockingDialogOpen();
bool HookIsDebugDraw();
