// What the GUI asks about the scene on screen: whether it is built, whether
// it is the hidden-object game, whether the switcher is between scenes, and
// the darkening that dialogs draw under themselves.
//
// Answered by the scene switcher, bound at start-up for the whole run;
// these bodies answer as a ready scene that is not a hidden-object game,
// with no darkening. Main thread.
#pragma once

class BaseObject;

class CurrentScene {
public:
    virtual ~CurrentScene() = default;

    // False while a hidden-object scene is being built (dialogs then open
    // without their appear sound).
    virtual bool IsReady() { return true; }
    // True while the current scene is the hidden-object game scene.
    virtual bool IsHiddenObjectGame() { return false; }
    // True while the switcher is between two scenes (the mouse parallax
    // then rests).
    virtual bool IsSwitching() { return false; }
    // The scene's "Black_For_Dialog" object, drawn under modal dialogs; null
    // when the scene has none.
    virtual BaseObject* DialogBlackout() { return nullptr; }
};
