// A player profile: the player's name and rank title, settings, and two
// progress blocks (main game and extra content). A companion profile (the
// main name followed by ".extra") holds the progress of the extra content.
//
// Profiles are values owned by the profile manager; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "gamedata/ProfileProgress.h"
#include "gamedata/ProfileSettings.h"

struct TLocation;
struct TSubLocation;
struct TGame;

class Profile {
public:
    std::wstring name;                  // UTF-16 units; UTF-8 on disk
    std::string rankTitle = "Recruit";  // UTF-8
    ProfileSettings settings;
    ProfileProgress main;
    ProfileProgress extra;

    // The active block: `extra` while the extra content is played.
    ProfileProgress& GetProgress();
    const ProfileProgress& GetProgress() const;

    // ---- files (profile folder: <user data>/Profiles/<name>/)
    // Writes <name>.prf through a temporary file; false (logged) when it
    // could not be written, the previous file then stays as it was.
    bool Save();
    // Writes the profile file to `path` in the same way (a renamed profile
    // is built complete in a folder of its own before it takes its name).
    bool SaveAs(const std::string& path) const;
    // Reads a profile file into this profile and sets the manager's status
    // word (0 read, 1 unreadable, 2 wrong version, 3 bad checksum, 5 broken),
    // then writes the file back in the current form.
    bool Load(const std::string& path);
    // Load without the write-back: the file is only read.
    bool Read(const std::string& path);
    // Reads (load) or writes the game state <name>.save of the main block.
    bool SaveOrLoadGameState(bool load);
    void SaveGameState();
    bool LoadGameState();
    // Removes the profile's folder with all its files.
    void DeleteFiles();

    // ---- settings
    void ApplyDefaultSettings();
    void ApplyDifficultyPreset(ProfileSettings& target, const CustomDifficultySettings* custom);
    void ApplySettings(const ProfileSettings& newSettings);
    void SetMusicVolume(int32_t percent);

    // ---- progress
    bool StoreCurrentScene(int kind);
    bool TakeInventoryItem(const std::string& itemName);
    GameSaveRecord* FindGameState(int32_t gameNumber);
    void SetProgressCounter(const std::string& counterName, int32_t value);
    void StoreGameState(TLocation* location, TSubLocation* subLocation, TGame* game, bool withState);
};

// Applies a profile's own settings to the running program (music and sound
// group volumes, gamma, cursor); nothing for a null profile.
void ApplyProfileSettings(Profile* profile);
