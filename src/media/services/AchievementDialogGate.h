// A cut scene keeps the achievement dialogs from showing until it ends.
// The achievement dialog manager answers.
//
// Neutral: no achievement dialogs.
//
// Main thread.
#pragma once

class AchievementDialogGate {
public:
    virtual ~AchievementDialogGate() = default;
    // False: no dialog may show; true: they may again.
    virtual void AllowAchievementDialogs(bool allow) { (void)allow; }
};
