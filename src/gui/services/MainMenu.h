// What the GUI asks of the main menu: the play button, the settings dialog
// and the extras dialog hand their choices to it, and the mouse parallax
// asks whether it holds the picture still.
//
// Answered by the main menu scene (CAuthorizeScene), which binds itself for
// its lifetime and answers only while it is the current scene; these bodies
// answer as when another scene (or none) is shown. Main thread.
#pragma once

class CBaseGui;

class MainMenu {
public:
    virtual ~MainMenu() = default;

    // True while the main menu is the current scene.
    virtual bool IsShown() { return false; }
    // True once the main menu has begun to start play.
    virtual bool IsPlayStarting() { return false; }
    // Starts play from the main menu; `afterMovie` is true when the play
    // button's own press movie has just ended.
    virtual void CastPlay(bool afterMovie) { (void)afterMovie; }
    // The menu's credits (the settings dialog's credits button).
    virtual void ShowCredits() {}
    // The difficulty choice, opened only to pick a level: no game starts
    // after it.
    virtual void OpenPlayModeChoice() {}
    // The menu holds the mouse parallax back.
    virtual bool HoldsParallax() { return false; }
    // The extras dialog starts the extra gameplay ("GM_PLAYCE").
    virtual void PlayExtraGame(CBaseGui* extraDialog) { (void)extraDialog; }
};
