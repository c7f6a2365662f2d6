// The GUI events: what controls report on the event bus, in group 0 with
// themselves as sender (`CBaseGui::FireEvent`). Dialogs, scenes and games
// listen for them by these numbers.
#pragma once

enum GuiEvent : int {
    GUI_EVENT_PRESSED = 0,                  // a button went down
    GUI_EVENT_CLICKED = 1,                  // a button or check box was clicked; a background became the selected one
    GUI_EVENT_CLIP_READY_CLICKED = 2,       // a clip button clicked while ready
    GUI_EVENT_CLIP_NOT_READY_CLICKED = 3,   // ... and while not ready
    GUI_EVENT_RELEASED_OVER_MASK = 4,       // a background released over its click mask
    GUI_EVENT_RELEASED_OVER_PICTURE = 5,    // ... and over its picture
    GUI_EVENT_ENTERED = 6,                  // the mouse entered a button
    GUI_EVENT_ROW_ACTIVATED = 7,            // a list row was double-clicked
    GUI_EVENT_DIALOG_SHOWN = 9,
    GUI_EVENT_DIALOG_CLOSED_OK = 10,        // closed with a non-zero result
    GUI_EVENT_DIALOG_CLOSED_CANCEL = 11,    // closed with result 0
    GUI_EVENT_DIALOG_CLOSED = 12,           // after 10 or 11
    GUI_EVENT_EDIT_ACCEPTED = 13,           // an edit field or list row took its text
    GUI_EVENT_EDIT_CANCELLED = 14,
    GUI_EVENT_CHAR_INSERTED = 15,
    GUI_EVENT_CHAR_DELETED = 16,
    GUI_EVENT_CARET_MOVED = 17,
    GUI_EVENT_ROW_REMOVING = 18,            // a list row is about to go
    GUI_EVENT_DRAG_STARTED = 19,            // a slider's handle is taken
    GUI_EVENT_VALUE_CHANGED = 20,           // a slider's value moved
    GUI_EVENT_DRAG_ENDED = 21,              // the handle was let go
    GUI_EVENT_ROW_DROPPED = 22,
    GUI_EVENT_ROW_DRAGGED = 23,
    GUI_EVENT_HOVERED_ROW_CHANGED = 24,
    GUI_EVENT_AT_FIRST_POSITION = 26,       // an element is back at its first position
    GUI_EVENT_AT_SECOND_POSITION = 27,      // ... and at its second position
};
