// What the scene objects ask of the layers above them: the game flow, the
// GUI and the hidden-object scene live higher up and fill these slots at
// start-up. A null slot answers as a game with nothing running would (no
// fade held, no scene zoom, no GUI target).
//
// Main thread.
#pragma once

#include "engine/geometry/hgeVector.h"

class CBaseGui;
class hgeResourceManager;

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
    // The engine's main resource script; null: no sprites by name.
    hgeResourceManager* (*getResourceManager)() = nullptr;
    // The GUI control of that name in an interface slot; null: no such control.
    CBaseGui* (*findGuiControl)(int interfaceSlot, const char* name) = nullptr;
    // Shows and enables a GUI control, or hides and disables it.
    void (*showGuiControl)(CBaseGui* control, bool shown) = nullptr;
    // The screen position of the GUI control of that name; false when none.
    bool (*getGuiControlPosition)(const char* name, hgeVector* screen) = nullptr;
    // Tells the image box control of that name which object it shows.
    void (*setImageBoxObject)(const char* control, const char* objectName) = nullptr;
    // The control center refreshes its location-move indicator.
    void (*refreshMoveLocation)() = nullptr;
    // The control center shakes the screen with that strength.
    void (*startEarthquake)(const char* strength) = nullptr;
    // Marks (or unmarks) a game as a task on the map levels.
    void (*markGameTask)(const char* game, bool mark) = nullptr;
    // Grants an achievement and stores its progress with the player; false when refused.
    bool (*grantAchievement)(const char* name) = nullptr;
};

extern SceneHooks g_sceneHooks;

bool HookHoldScreenFade();
bool HookGetSceneZoom(hgeVector* scale, hgeVector* centre);
bool HookGetGuiElementCentre(const CBaseGui* element, hgeVector* centre);
