// The game screen as the object model sees it: whether a scene with a game
// control center is current, and whether one of its blocking dialogs is
// open (meshes and scene objects then ignore the player). The scene
// switcher and the control center answer; with nobody bound no game screen
// is current.
//
// Main thread.
#pragma once

class GameScreenState {
public:
    virtual ~GameScreenState() = default;

    virtual bool HasControlCenter() { return false; }
    virtual bool IsBlockingDialogOpen() { return false; }
};
