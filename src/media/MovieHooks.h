// What a playing movie asks of the layers above it: the world-object
// registry's named events, the GUI (skip button, hidden or unpickable
// elements, dialogs, the cursor), the object hints, the control center's
// music and toolbar, the achievement dialogs and the movie manager's limit
// groups. Those layers fill these slots at start-up.
//
// An empty slot answers as a game with nothing of that kind would: no such
// element, nothing hidden, nothing closed. A movie still plays, and its
// layers end by their life time.
//
// Main thread.
#pragma once

#include <string>
#include <vector>

class BaseObject;
class CEventObject;
class CMovieImpl;
struct CParams;
struct RenderState;

struct MovieHooks {
    // The world-object registry fires one of the game's named events
    // ("BEGIN_MOVIE", "END_MOVIE") with two texts.
    void (*fireObjectEvent)(const std::string& eventName, const std::string& a, const std::string& b) = nullptr;
    // Shows, enables and lifts the "ButtonSkip" control of the current
    // interface to the given layer; false when there is none (or an extra
    // dialog is open).
    bool (*showSkipButton)(int layer) = nullptr;
    // A GUI element of the current interface by that name, else the scene
    // objects of that description name in the main and the added game, are
    // shown or hidden; false when neither exists.
    bool (*setElementVisible)(const std::string& name, bool visible) = nullptr;
    // The same for picking: a GUI element becomes (un)pickable, scene
    // objects get lock state 1 or 0.
    bool (*setElementPickable)(const std::string& name, bool pickable) = nullptr;
    // Enables or disables a GUI element of the current interface.
    void (*setElementEnabled)(const std::string& name, bool enabled) = nullptr;
    // Closes the named dialog of the current interface with the result.
    void (*closeDialog)(const std::string& name, int result) = nullptr;
    // The object hints: closes the hint dialogs; shows a hint by name.
    void (*closeHintDialogs)() = nullptr;
    void (*showObjectHint)(const std::string& name) = nullptr;
    // The hint behaviour remembers the movie that ended last.
    void (*setLastEndedMovie)(const std::string& name) = nullptr;
    // The control center's global music and toolbar buttons.
    void (*playGlobalMusic)(const std::string& name) = nullptr;
    void (*stopGlobalMusic)(const std::string& name) = nullptr;
    void (*hideToolbarButtons)(bool hide) = nullptr;
    // The achievement dialogs may not (false) or may again (true) show.
    void (*allowAchievementDialogs)(bool allow) = nullptr;
    // The mouse cursor is hidden for this frame (idle during a cut scene).
    void (*hideCursorThisFrame)() = nullptr;
    // The movie manager files the movie in its limit group.
    void (*addToLimitGroup)(CMovieImpl* movie) = nullptr;
};

extern MovieHooks g_movieHooks;

// A movie's continue button: a GUI push button made from the template's
// "btn_click_to_continue" entries ("spt" sprites, "x", "y", "width",
// "height", "text_token" labels, anything else a named parameter of the
// button). The movie owns what `create` hands back until it gives it to
// `destroy`; it listens to the button's click (GUI group 0, event 1).
// Empty slots make no button: continue points then advance by the
// continue cursor or a plain click.
struct MovieContinueButtonOps {
    // Null when nothing can be made.
    CEventObject* (*create)(const std::vector<CParams>& description) = nullptr;
    void (*update)(CEventObject* button, float dt) = nullptr;
    // Drawn with the movie's state, its translation replaced by the
    // button's position mapped through that state, at the movie's opacity.
    void (*render)(CEventObject* button, const RenderState& movieState, int opacity) = nullptr;
    // The button has a picture to show.
    bool (*hasFrames)(CEventObject* button) = nullptr;
    void (*destroy)(CEventObject* button) = nullptr;
    // The text effect a layer's text control still runs (0: none, or no
    // text box).
    int (*textEffect)(BaseObject* text) = nullptr;
};

extern MovieContinueButtonOps g_movieContinueButton;
