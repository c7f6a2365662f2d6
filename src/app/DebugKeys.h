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

// The keys of one frame, and what they do to the game control center and
// the scenes. The frame callback uses the run's keys (`ProcessDebugKeys`);
// a test drives keys of its own whose actions it records.
class DebugKeys {
public:
    virtual ~DebugKeys() = default;

    // Always false.
    bool Process();

protected:
    virtual bool HasControlCenter();
    // Forgets the current sprite objects and releases the control center's
    // current game.
    virtual void ReleaseCurrentGame();
    // The control center saves the current progress into the profile.
    virtual void SaveProgress();
    // A line in the control center's message queue.
    virtual void ShowMessage(const std::wstring& text);
    // After a restart: the game set to start ("CE" for the extra profile,
    // otherwise the kept progress's) and the first location.
    virtual void SetRestartGameSet(bool extraContent, const ProfileProgress& kept);
    // The main-menu scene releases its intro movie.
    virtual void ReleaseIntroMovie();
    // Drops the object checker and builds the file system anew.
    virtual void ReloadFileSystem();
    // Switches at once to a scene kind.
    virtual void SwitchScene(int kind);

private:
    void ReloadFileSystemAndRestart();
    void RestartProfile(bool shift);
    void SaveToSlot(int digit);
    void LoadFromSlot(int digit);
};

// The run's debug keys, once a frame. Always false.
bool ProcessDebugKeys();

// Where Shift+S and Shift+L keep slot d of profile N: "<Profiles>/N.save_slot_d",
// beside the profile folders.
std::string DebugSaveSlotPath(const std::wstring& profileName, int digit);
