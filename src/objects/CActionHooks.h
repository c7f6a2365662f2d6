// The outside effects of object actions: what CActionHolder asks of the
// game control center, the hidden-object games, GUI elements, movies and
// scene objects when it runs an action.
//
// A service: actions ask Service<CActionHooks>::Get(). While nothing is
// bound the base class below answers, whose bodies reach what exists today
// and otherwise do nothing. The GUI's hooks (gui/core/GuiActionHooks.h,
// built on the scene's) are bound for the whole run; tests bind their own
// by scope to watch the actions. Every hook taking a holder is only called
// with a GUI element (holder kind 1), which is the display object whose
// action holder it is.
//
// Main thread only.
#pragma once

#include <string>

class CActionHolder;
struct GuiMessage;

class CActionHooks {
public:
    virtual ~CActionHooks();

    // --- game control center ---
    // Whether the current scene has a game control center (it is the
    // hidden-object game scene).
    virtual bool HasControlCenter();
    // The control center's play-parallel-game operation (true, -1, -1).
    virtual void PlayParallelGame();
    // Sets the control center's screen-blackout alpha (0 to 255).
    virtual void SetBlackoutAlpha(float alpha);
    // The current hidden-object game plays its linked game of that number.
    virtual void PlayLinkedGame(int gameNumber);
    // The control center handles a message sent to "ENGINE".
    virtual void HandleEngineMessage(const GuiMessage& message);

    // --- GUI elements ---
    // The element's current skin number.
    virtual int GetSkin(const CActionHolder& element);
    // The element switches to that skin.
    virtual void SetSkin(CActionHolder& element, int skin);
    // How many of the element's running movies have exactly this name.
    virtual int CountRunningMovies(const CActionHolder& element, const std::string& movieName);
    // Clears the element's click-enabled byte.
    virtual void DisableClick(CActionHolder& element);
    // The element's message handler.
    virtual void ProcessMessage(CActionHolder& element, const GuiMessage& message);
    // The GUI element of that name handles the message; false when there
    // is no such element.
    virtual bool SendToGuiElement(const std::string& name, const GuiMessage& message);
    // The code of a GUI message name (0 for unknown names).
    virtual int GuiMessageCode(const std::string& name);
    // The mouse position in logical screen coordinates.
    virtual void GetMousePos(float& x, float& y);

    // --- movies ---
    // Marks the live movie of that exact name finished, when there is one.
    virtual void FinishMovie(const std::string& movieName);

    // --- scene objects ---
    // Every scene object of that name in every game that exists and is
    // enabled: the game runs its actions for the object, then the object
    // iterates to its next state (-1, 0).
    virtual void IterateObjects(const std::string& objectName);
    // The first scene object of that name receives the message; false when
    // there is none.
    virtual bool SendToSceneObject(const std::string& objectName, const GuiMessage& message);
};
