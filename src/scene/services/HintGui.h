// What the hint button and the hint dialogs (scene/ObjectHints.h) ask of the
// hint system: the controls by name, their visibility and state, the dialogs
// and the hint charge. The hint system answers; while nothing is bound there
// is no button and no dialog and no charge running.
//
// Main thread.
#pragma once

#include <limits>
#include <string>

class CBaseGui;

// What the hint functions ask of the GUI (Service<HintGui>). The neutral
// bodies answer as an interface without hint button or dialogs.
class HintGui {
public:
    virtual ~HintGui() = default;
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
    // The control center's hint charge timer (seconds since the last hint);
    // without one no charge is running.
    virtual float GetHintChargeTimer() { return std::numeric_limits<float>::max(); }
};
