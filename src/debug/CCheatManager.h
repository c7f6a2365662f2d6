// The cheat manager: the developers' cheat keys, the selected object and
// the sound list of the debug overlay.
//
// One global, created by start-up and deleted by shutdown; main thread. For
// now it does nothing; the cheats will live here.
#pragma once

#include <memory>

class CCheatManager {
public:
    void Init();
    // May change the frame's time step.
    void Update(float& dt);
    void Render();
    // Key "7" of the debug overlay shows the selected object's mask.
    bool HasSelectedObject() const { return false; }
    // Shift+J marks this entry of the sound list; -1 for none.
    int GetCurrentSoundEntry() const { return -1; }
};

extern std::unique_ptr<CCheatManager> g_cheatManager;
