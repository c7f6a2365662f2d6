// The main menu's three difficulty boxes (Relaxed, Casual, Expert): a
// radio group that always shows the current profile's difficulty, the same
// word the settings dialog and the new game's question use. A click on a
// box makes its level the profile's and keeps it; the boxes follow any other
// change (another profile, the settings, a new game's choice) every frame.
//
// The menu scene calls Wire once its interface is current (the listeners are
// scene-scoped and go with the scene) and Sync each frame. Main thread only.
#pragma once

class DemoDifficultyRadios {
public:
    // The boxes in the order of the profile's levels 0, 1 and 2.
    static constexpr const char* kRadios[] = {"radio_relaxed", "radio_casual", "radio_expert"};
    static constexpr int kRadioCount = 3;

    // Listens to the boxes in the menu slot; does nothing when it has none.
    static void Wire();
    // Checks the box of the profile's level and no other; with no profile,
    // or a level no box names (custom), every box is unchecked.
    static void Sync();

private:
    static void OnRadioClick(void* sender, void* context);
};
