// What the scene objects ask of the GUI manager: its controls by slot and
// by name, where they stand, whether they show, their texts, the dialog on
// top, the task dialog and the busy count. The GUI manager answers for as
// long as it lives; the neutral answers are those of a game without GUI
// (no control, nothing shown, nothing on top, nothing blocking).
//
// Main thread.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"

class CBaseGui;

class GuiQueries {
public:
    virtual ~GuiQueries() = default;

    // The control of that name in an interface slot; null: no such control.
    virtual CBaseGui* FindControl(int interfaceSlot, const char* name) { (void)interfaceSlot, (void)name; return nullptr; }
    // The element of that name anywhere in the GUI; null: none.
    virtual CBaseGui* FindElement(const char* name) { (void)name; return nullptr; }
    // A control of that name anywhere below a GUI element; null: none.
    virtual CBaseGui* FindChild(CBaseGui* parent, const char* name) { (void)parent, (void)name; return nullptr; }
    // Shows and enables a control, or hides and disables it.
    virtual void ShowControl(CBaseGui* control, bool shown) { (void)control, (void)shown; }
    // The element and its parents are visible.
    virtual bool IsShown(const CBaseGui* control) { (void)control; return false; }
    // A text control shows the text.
    virtual void SetText(CBaseGui* control, const std::string& text) { (void)control, (void)text; }
    // The centre of an element on screen (its position with its parents
    // plus half its size); false when it has none.
    virtual bool ElementCentre(const CBaseGui* element, hgeVector* centre) { (void)element, (void)centre; return false; }
    // The screen position of the element of that name; false when none.
    virtual bool ControlPosition(const char* name, hgeVector* screen) { (void)name, (void)screen; return false; }
    // A GUI control on that layer or above stands at the point.
    virtual bool IsControlAt(const hgeVector& point, int lowestLayer) { (void)point, (void)lowestLayer; return false; }
    // The name of the dialog on top of the screen; empty: none.
    virtual std::string TopDialogName() { return {}; }
    // The element "task_dialog" is shown and enabled.
    virtual bool IsTaskDialogOpen() { return false; }
    // The busy count: the open dialogs that block the scene (or 1 for the
    // task panel alone); above 0 the scene takes no pointer.
    virtual int BlockingDialogCount() { return 0; }
};
