// The screen's controls a movie reaches beyond its own layers: the
// "ButtonSkip" control of the current interface, shown, enabled and lifted
// to the movie's layer, and the mouse cursor, hidden while the player idles
// in a cut scene. The GUI manager and the application's cursor answer.
//
// Neutral: no skip button, the cursor stays.
//
// Main thread.
#pragma once

class MovieScreenControls {
public:
    virtual ~MovieScreenControls() = default;
    // False when there is no skip button (or an extra dialog is open).
    virtual bool ShowSkipButton(int layer)
    {
        (void)layer;
        return false;
    }
    // The cursor is hidden for this frame.
    virtual void HideCursorThisFrame() {}
};
