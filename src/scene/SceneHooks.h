// What the scene objects ask of the layers above them: the game flow, the
// GUI and the hidden-object scene live higher up and fill these slots at
// start-up. A null slot answers as a game with nothing running would (no
// fade held, no scene zoom, no GUI target).
//
// Main thread.
#pragma once

#include <string>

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
    bool (*iterationLogOn)() = nullptr;  // the automatic test driver logs object iterations
    bool (*setToolbarHidden)(bool hidden) = nullptr;  // shows or hides "toolbar_panel"; false when there is none
    void (*resourcesAdded)(const std::string& list) = nullptr;  // the achievement manager hears of added resources
    void (*resourceObtained)(const std::string& name, int count, bool countGiven) = nullptr;  // dialogs that show an obtained resource
    void (*openExtraContent)(const std::string& name, int count) = nullptr;  // the extra content manager
    bool (*isCollectibleResource)(const std::string& name) = nullptr;  // map levels or collection dialogs take the name
    void (*autoPlayNextLocation)(bool withoutParam) = nullptr;  // the control center's next-location start
    void (*changePlayerMode)(int mode) = nullptr;  // the control center switches the game mode
    void (*saveGame)() = nullptr;  // the control center saves the game
};

extern SceneHooks g_sceneHooks;

bool HookHoldScreenFade();
bool HookGetSceneZoom(hgeVector* scale, hgeVector* centre);
bool HookGetGuiElementCentre(const CBaseGui* element, hgeVector* centre);
