// One place for the rest of the game to drive the hint button ("ButtonHint")
// and the two hint dialogs ("BBTDialog", "hint_obj_dialog").
//
// The button and the dialogs are GUI controls, which live above the scene
// objects: every access goes through the service HintGui, which the hint
// system binds. While nothing is bound there is no button and no dialog,
// and every function does nothing (or answers null or false). The profile's
// hint rules are read here directly.
//
// Main thread.
#pragma once

#include <string>

#include "scene/services/HintGui.h"

class CBaseGui;

// The hint button: found and cached, forgotten when the scene is released.
void FindHintButton();
void ForgetHintButton();
// 0 normal, 1 disabled but shown, 2 disabled and hidden.
int GetHintButtonMode();
void SetHintButtonMode(int mode);
void RefreshHintButton(int state);
void SetHintButtonEnabled(bool enable);
void SetHintButtonState(bool enable, bool visible);
void SetHintButtonVisible(bool visible);
bool IsHintButtonEnabled();
bool IsHintButtonVisible();
void StepHintClipButton();
// Whether the hint charge has not run out since the last hint.
bool IsHintCharging();

// The text hint dialog "BBTDialog".
bool IsHintDialogOpen();
bool IsHintDialogOpening();
// Closes both hint dialogs; the object hint dialog, or null when absent.
CBaseGui* CloseHintDialogs(int result);
// Shows the object hint text of that name; the dialog shown, or null.
CBaseGui* ShowObjectHint(const std::string& text);
