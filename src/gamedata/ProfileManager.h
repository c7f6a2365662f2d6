// The profile manager: every player profile of the installation, the
// current one, and the user data folder they live in.
//
// One process-wide manager, loaded by start-up and used from the main
// thread. For now it makes the user data folder and its "Profiles" folder
// and knows no profile yet; loading, creating and selecting profiles will
// live here.
#pragma once

#include <string>

class Profile;

class ProfileManager {
public:
    // Start-up: creates the user data folder and "Profiles", then loads
    // every profile found there.
    static void LoadAll();
    // The current profile, or null when there is none.
    static Profile* GetCurrentProfile();
    // Makes a profile current (null: none); the manager does not own it.
    static void SetCurrentProfile(Profile* profile);
    // True when the current profile has a game to continue.
    static bool CanContinueGame();
};

// The user data folder (UTF-8, no trailing slash): the user data root
// followed by the publisher, company and game folders that the game
// parameters name (empty names are left out). Each folder is created; the
// answer is computed once and cached.
std::string GetGamePath();
// Forgets the cached folder (for tests that change the parameters).
void ResetGamePathCache();
// The current profile's folder with a trailing separator; empty without a
// profile (files then land in the working folder).
std::string GetProfileFolder();
