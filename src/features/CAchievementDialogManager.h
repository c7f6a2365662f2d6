// The achievement dialog manager: the pop-ups that announce achievements and
// obtained resources.
//
// One global, created by start-up and deleted by shutdown; main thread. For
// now it keeps only the pop-ups handed to it (TrackPopup) and ends them;
// its dialogs and the handler of game event 27 will live here. The GUI
// reaches it through the AchievementPopups service, which the manager
// answers for its lifetime.
#pragma once

#include <memory>
#include <vector>

#include "engine/services/Service.h"
#include "gui/services/AchievementPopups.h"

class CXDialog;

class CAchievementDialogManager : public AchievementPopups {
public:
    // Registers the handler for game event 27.
    void LoadDialogs();
    void Update(float dt);

    // A pop-up on screen that the manager answers for.
    void TrackPopup(CXDialog* dialog);
    bool IsTracked(const CXDialog* dialog) const;
    // Closes every tracked pop-up that is shown and forgets them all.
    void CloseAllPopups() override;
    // The dialog is being destroyed: no pointer to it stays.
    void ForgetPopup(CXDialog* dialog) override;
    // A pop-up has ended: one that came out to a second position glides
    // back; any other closes with 1 and, without a closing tween, is
    // forgotten at once.
    void OnPopupFinished(CXDialog* dialog) override;

private:
    std::vector<CXDialog*> m_vPopups;
    ScopedBind<AchievementPopups> m_bind{*this};
};

extern std::unique_ptr<CAchievementDialogManager> g_achievementDialogManager;
