// What the scene objects ask of the layers above them: the game flow, the
// GUI and the hidden-object scene live higher up and fill these slots at
// start-up. A null slot answers as a game with nothing running would (no
// fade held, no scene zoom, no GUI target).
//
// Main thread.
#pragma once

#include "engine/geometry/hgeVector.h"

class BaseObject;
class CBaseGui;
class CWorldObject;
class HintGui;
class SceneGame;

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
    // Whether the game is the partner of one of the control center's mini-window games.
    bool (*isMiniWindowPartner)(const SceneGame* game) = nullptr;
    // The stage's pick list: emptied, and collected again when asked.
    void (*resetStagePickList)(bool collect) = nullptr;
    // The current scene's pick walk over the stage's pick list at a point.
    BaseObject* (*pickSceneObject)(const hgeVector& point, int argument) = nullptr;
    // The world object the player is dragging, or null.
    CWorldObject* (*getDraggedWorldObject)() = nullptr;
    // The hint button, the hint dialogs and the hint charge timer (ObjectHints.h).
    HintGui* hintGui = nullptr;
};

extern SceneHooks g_sceneHooks;

bool HookHoldScreenFade();
bool HookGetSceneZoom(hgeVector* scale, hgeVector* centre);
bool HookGetGuiElementCentre(const CBaseGui* element, hgeVector* centre);
