// The screen state: records of what the screen shows for the moment, kept
// while its enabled switch is on, and a dirty flag. Scenes that draw the
// whole picture themselves run its step once per back pass; the step drops
// the records, lets the animation library tidy its instances and clears
// the flag, so nothing from an earlier screen lingers.
//
// One process-wide object; main thread only.
#pragma once

#include <string>
#include <vector>

struct ScreenStateRecord {
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
};

class ScreenState {
public:
    static ScreenState& Instance();

    bool enabled = false;
    bool dirty = false;
    std::vector<ScreenStateRecord> records;

    // Does nothing while the switch is off.
    void Step();
};
