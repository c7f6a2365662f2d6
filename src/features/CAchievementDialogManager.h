// The achievement dialog manager: the pop-ups that announce achievements and
// obtained resources.
//
// One global, created by start-up and deleted by shutdown; main thread. For
// now it shows nothing; its dialogs and the handler of game event 27 will
// live here.
#pragma once

#include <memory>

class CAchievementDialogManager {
public:
    // Registers the handler for game event 27.
    void LoadDialogs();
    void Update(float dt);
};

extern std::unique_ptr<CAchievementDialogManager> g_achievementDialogManager;
