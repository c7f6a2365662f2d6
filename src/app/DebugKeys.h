// The developers' debug keys: restart the current profile (I, Shift+I for
// its extra profile), reload the data (O), keep and restore numbered copies
// of the save (Shift+S and Shift+L with a digit), reload texts and movies
// while I or O is held, and write the list of game types (E held, G).
//
// `ProcessDebugKeys` runs once per frame from the frame callback, before
// `UpdateFpsOverlay` (app/FpsOverlay.h), whose debug-key lock it shares:
// the actions that wait for the lock run once per key press. Nothing
// happens without the debug flag. Main thread only.
#pragma once

#include <string>

struct ProfileProgress;

// What the keys do to the game control center and the scenes; an empty slot
// does nothing (and "has a control center" answers no).
struct DebugKeyHooks {
    // Forgets the current sprite objects and releases the control center's
    // current game.
    void (*releaseCurrentGame)() = nullptr;
    bool (*hasControlCenter)() = nullptr;
    // The control center saves the current progress into the profile.
    void (*saveProgress)() = nullptr;
    // A line in the control center's message queue.
    void (*showMessage)(const std::wstring& text) = nullptr;
    // After a restart: the game set to start ("CE" for the extra profile,
    // otherwise the kept progress's) and the first location.
    void (*setRestartGameSet)(bool extraContent, const ProfileProgress& kept) = nullptr;
    // The main-menu scene releases its intro movie (only when it is the
    // current scene).
    void (*releaseIntroMovie)() = nullptr;
    // Drops the object checker and builds the file system anew.
    void (*reloadFileSystem)() = nullptr;
    // Switches at once to a scene kind.
    void (*switchScene)(int kind) = nullptr;
};

extern DebugKeyHooks g_debugKeyHooks;

// Always false.
bool ProcessDebugKeys();

// Where Shift+S and Shift+L keep slot d of profile N: "<Profiles>/N.save_slot_d",
// beside the profile folders.
std::string DebugSaveSlotPath(const std::wstring& profileName, int digit);
