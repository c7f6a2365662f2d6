// Whether the game window has the focus: sounds started without it wait,
// particle systems and the mouse force rest. Answered by the application
// (bound by start-up for the whole run).
//
// Neutral: the window has the focus.
//
// Main thread.
#pragma once

class AppFocus {
public:
    virtual ~AppFocus() = default;
    virtual bool HasFocus() { return true; }
};
