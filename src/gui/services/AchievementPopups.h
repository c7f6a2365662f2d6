// The achievement and resource pop-ups on screen, as dialogs meet them.
//
// Answered by the achievement dialog manager, which binds itself for its
// lifetime; these bodies answer as no manager: nothing is tracked, and a
// finished pop-up closes itself. Main thread.
#pragma once

class CXDialog;

class AchievementPopups {
public:
    virtual ~AchievementPopups() = default;

    // Closes every pop-up on screen.
    virtual void CloseAllPopups() {}
    // A pop-up dialog is going away: no pointer to it may stay.
    virtual void ForgetPopup(CXDialog* dialog) { (void)dialog; }
    // A pop-up has shown what it had to show. Without a manager it closes
    // itself with 1.
    virtual void OnPopupFinished(CXDialog* dialog);
};
