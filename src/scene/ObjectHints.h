// One place for the rest of the game to drive the hint button ("ButtonHint")
// and the two hint dialogs ("BBTDialog", "hint_obj_dialog").
//
// The button and the dialogs are GUI controls, which live above the scene
// objects: every access goes through the GUI's HintGui in
// g_sceneHooks.hintGui. Without it there is no button and no dialog, and
// every function does nothing (or answers null or false). The profile's
// hint rules are read here directly.
//
// Main thread.
#pragma once

#include <string>

class CBaseGui;

// What the hint functions ask of the GUI. The neutral bodies answer as an
// interface without hint button or dialogs.
class HintGui {
public:
    virtual ~HintGui();
    // "ButtonHint" of the right menu, else the element of that name; null when absent.
    virtual CBaseGui* FindHintButton() { return nullptr; }
    // The element of that name ("BBTDialog"), or null.
    virtual CBaseGui* FindElement(const std::string& name) { (void)name; return nullptr; }
    // The control of that name in an interface slot ("hint_obj_dialog" of slot 2), or null.
    virtual CBaseGui* GetControl(int slot, const std::string& name) { (void)slot, (void)name; return nullptr; }
    virtual void SetVisible(CBaseGui* control, bool visible) { (void)control, (void)visible; }
    virtual void SetEnable(CBaseGui* control, bool enable) { (void)control, (void)enable; }
    virtual bool IsVisible(const CBaseGui* control) { (void)control; return false; }
    virtual bool IsEnabled(const CBaseGui* control) { (void)control; return false; }
    // The button state (0 normal, 4 disabled).
    virtual void SetState(CBaseGui* control, int state) { (void)control, (void)state; }
    // A clip button runs its clip step; other controls ignore it.
    virtual void StepClip(CBaseGui* control) { (void)control; }
    // True while the GUI manager is suspended.
    virtual bool IsSuspended() { return false; }
    // The dialog's state: 0 opening, 1 open, 2 closing, 3 closed.
    virtual int GetDialogState(const CBaseGui* dialog) { (void)dialog; return 3; }
    virtual void CloseDialog(CBaseGui* dialog, int result) { (void)dialog, (void)result; }
    virtual void ShowDialog(CBaseGui* dialog) { (void)dialog; }
    virtual void ShowDialogWithText(CBaseGui* dialog, const std::string& text) { (void)dialog, (void)text; }
    // The object hint dialog loads its content from the file; false when it cannot.
    virtual bool LoadObjectHint(CBaseGui* dialog, const std::string& path) { (void)dialog, (void)path; return false; }
    // The control center's hint charge timer (seconds since the last hint).
    virtual float GetHintChargeTimer() { return 0.0f; }
};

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
