// What the GUI asks of the game control center: the running game, its
// credits, the dialogs that hold the game back, the hidden-object
// scene's click guard, and what the tool bar needs to know of the games.
//
// Answered by the control center of the hidden-object scene, which binds
// itself for its lifetime; these bodies answer as a game with no control
// center. Main thread.
#pragma once

#include <string>

// The hidden-object game the control center runs, as the clip buttons read
// it.
struct ClipButtonGame {
    bool exists = false;      // a secondary or main hidden-object scene runs
    int status = 0;           // the control center's status of its game number
    int type = -1;            // its game type, -1 without description
    bool inPlay = false;
    bool ownHint = false;     // the scene's own-hint flag or its own hint
    bool actLikeGame = false; // its parameter "act_like_game" is non-empty
};

// The running games as the tool bar sees them, to decide whether its
// panels may rise or hide by themselves.
struct ToolbarGameState {
    bool mainGame = false;                  // a main game runs
    int mainGameType = -1;                  // its entry's "game_type"
    bool mainFindType = false;              // it keeps a find list: the progress bar shows
    bool mainInventoryForcedDown = false;   // type 0 whose saved state says "InventoryStateForceDown" "1"
    bool mainItemsInFlight = false;         // its objects are flying into the inventory
    int runningCategory = -1;               // the category of the game running
    bool addedGame = false;                 // a game runs in the mini window
    bool addedInPlay = false;
    bool addedKeepsInventoryDown = false;   // its "inventory_up_move" is "FALSE"
    bool blockingDialogOpen = false;
    bool miniGameInfoShown = false;         // the mini window's info buttons show
    bool toolbarButtonsAway = false;        // the tool bar's buttons are put away
};

class ControlCenterGui {
public:
    virtual ~ControlCenterGui() = default;

    // The type of the game running: false when none runs, else true with
    // *type set.
    virtual bool RunningGameType(int* type)
    {
        (void)type;
        return false;
    }
    // False when there is no control center; otherwise fills `out`.
    virtual bool ClipGame(ClipButtonGame* out)
    {
        (void)out;
        return false;
    }
    // The two-player buttons explain themselves unless a movie layer plays
    // or a world object is busy.
    virtual bool PlayerHintsAllowed() { return true; }
    // A dialog that holds the game back while it is visible or busy.
    virtual void AddHoldingDialog(const std::string& name) { (void)name; }
    // The game's credits: "credits_dialog" where the game scrolls them,
    // else the "help_global" dialog.
    virtual void ShowCredits() {}
    // A button was clicked while the hidden-object scene runs: the scene
    // ignores clicks on its objects until its root's guard tween ends.
    virtual void GuardSceneClick() {}
    // False when there is no control center; otherwise fills `out`.
    virtual bool ToolbarState(ToolbarGameState* out)
    {
        (void)out;
        return false;
    }
    // The main game refreshes the progress bar of the tool bar's visible
    // panel.
    virtual void UpdateMainProgressBar(int value) { (void)value; }
    // Which items of the profile the inventory shows: those of this
    // category whose game number is -1 or this one. Without a main scene:
    // game -1, category 0.
    virtual void InventoryScene(int* gameNumber, int* category)
    {
        *gameNumber = -1;
        *category = 0;
    }
};
