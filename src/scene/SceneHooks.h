// What the scene objects ask of the layers above them: the game flow, the
// GUI and the hidden-object scene live higher up and fill these slots at
// start-up. A null slot answers as a game with nothing running would (no
// fade held, no scene zoom, no GUI target).
//
// Main thread.
#pragma once

#include "engine/geometry/hgeVector.h"

class CBaseGui;

struct SceneHooks {
    // True while a clearing screen fade must stay where it is: the game
    // flow is switching scenes behind the black.
    bool (*holdScreenFade)() = nullptr;
    // The hidden-object scene's zoom: true while it is active, with its
    // scale and zoom centre.
    bool (*getSceneZoom)(hgeVector* scale, hgeVector* centre) = nullptr;
    // The centre of a GUI element on screen (its position with its
    // parents plus half its size); false when it has none.
    bool (*getGuiElementCentre)(const CBaseGui* element, hgeVector* centre) = nullptr;
    // Shows and enables (or hides and disables) a GUI control; absent: no controls.
    void (*showGuiControl)(CBaseGui* control, bool shown) = nullptr;
    // The name of the dialog on top of the screen; absent: none (empty).
    const char* (*getTopDialogName)() = nullptr;
};

extern SceneHooks g_sceneHooks;

bool HookHoldScreenFade();
bool HookGetSceneZoom(hgeVector* scale, hgeVector* centre);
bool HookGetGuiElementCentre(const CBaseGui* element, hgeVector* centre);
