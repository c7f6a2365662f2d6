// What the scene objects ask of the game control center: moving between
// locations, the player mode, saving, the toolbar, the developer messages
// and the games it updates. The neutral answers are those of no control
// center (nothing moves, nothing is saved, no toolbar).
//
// Main thread.
#pragma once

#include <string>

class SceneGame;

class ControlCenterLink {
public:
    virtual ~ControlCenterLink() = default;

    // Refreshes the location-move indicator.
    virtual void RefreshMoveLocation() {}
    // Shakes the screen with that strength.
    virtual void StartEarthquake(const char* strength) { (void)strength; }
    // Starts the next location.
    virtual void AutoPlayNextLocation(bool withoutParam) { (void)withoutParam; }
    // Switches the game mode.
    virtual void ChangePlayerMode(int mode) { (void)mode; }
    virtual void SaveGame() {}
    // Appends a line to the developer message queue.
    virtual void PushDeveloperMessage(const std::wstring& text) { (void)text; }
    // True while the toolbar flag is set: found objects in flight are not
    // drawn then.
    virtual bool IsToolbarFlagSet() { return false; }
    // Shows or hides "toolbar_panel"; false when there is none.
    virtual bool SetToolbarHidden(bool hidden) { (void)hidden; return false; }
    // True while it updates a game nested in another.
    virtual bool IsUpdatingNestedGame() { return false; }
    // It has run its first update, is not moving the field and shows its
    // game at scale 1 or less.
    virtual bool CanClampScreenOffset() { return false; }
    // The game is the partner of one of its mini-window games.
    virtual bool IsMiniWindowPartner(const SceneGame* game) { (void)game; return false; }
    // The status it keeps for a game number of the current sub-location;
    // -1 for a game it knows nothing of.
    virtual int GameStatus(int gameNumber) { (void)gameNumber; return -1; }
};
