// How the logical screen fills the window, as the player's profile chooses:
// the clip rectangles are laid out by it. The profile manager answers.
//
// Main thread.
#pragma once

class ScreenFillSetting {
public:
    virtual ~ScreenFillSetting() = default;

    // -1 while no player profile is chosen (clipping then stays as it was),
    // 0 letterboxed, 1 stretched (the profile's wide-screen option).
    virtual int Current() { return -1; }
};
