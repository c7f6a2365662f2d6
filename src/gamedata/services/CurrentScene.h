// The scene on screen, as the player data and the GUI ask about it: its
// kind, whether it is built, whether it is the hidden-object game, whether
// the switcher is between scenes, and the darkening that dialogs draw under
// themselves.
//
// Answered by the scene switcher, bound at start-up for the whole run; these
// bodies answer as no scene (kind 0) that is ready, not a hidden-object
// game, with no darkening. Main thread.
#pragma once

class BaseObject;

class CurrentScene {
public:
    virtual ~CurrentScene() = default;

    // The kind of the current scene (3: the hidden-object game); 0 for none.
    virtual int Kind() { return 0; }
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
