// The profile manager: every player profile of the installation, the
// current one, and the user data folder they live in.
//
// <user data>/Profiles holds "options.cfg" (the current profile's name) and
// one folder per profile, named like the profile, with its profile file,
// its location save and the picture "screen"; while a rename runs, also its
// journal and staging folders (ProfileRename.h). Start-up tidies what a
// killed run left there before the profiles are read. Profile names are
// checked before they become folder names, and every path is built under
// the profiles folder.
//
// One process-wide manager, loaded by start-up; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class Profile;
struct ProfileProgress;

// Orders wide names by UTF-16 units, a shorter prefix first.
using ProfileMap = std::map<std::wstring, Profile>;

class ProfileManager {
public:
    // Result of the last profile-file or save-file read: 0 read; 1 begun or
    // unreadable; 2 wrong profile version; 3 bad profile checksum; 4 wrong
    // save version; 5 bad save checksum or a broken file; 6 no save file.
    static uint32_t status;
    // Folder name under "Profiles" → path of the profile file found there.
    static std::map<std::wstring, std::string> prfPaths;
    static ProfileMap profiles;
    static std::wstring currentName;
    // Profile files that failed to load (file name → status 1..5), and
    // saves that exist but could not be opened (file name → 1; the profile
    // then plays on from a fresh start); the main menu reports them once and
    // empties the map.
    static std::map<std::wstring, int> failedLoads;

    static bool firstRun;
    static bool defaultProfileOnFirstRun;
    static bool defaultProfileAfterLoss;

    static void LoadAll();
    static bool LoadProfiles();
    static Profile* GetCurrentProfile();
    static Profile* GetCurrentExtraProfile();
    static Profile* FindProfile(const std::wstring& name);
    static Profile* GetExtraProfile(const std::wstring& name);
    static Profile* GetPairedProfile(const std::wstring* name);
    static int CountMainProfiles();
    // False (nothing made) for a name that cannot be a folder name or whose
    // folder would be another profile's (names differing in letter case
    // only); false too when the profile file could not be written, the
    // profile then being kept in memory.
    static bool CreateProfile(const std::wstring* name, const char* rankTitle);
    static void CreateDefaultNamedProfile();
    static void SelectProfile(const std::wstring& name);
    static void ValidateCurrentName();
    static void EraseProfile(const std::wstring& name);
    // Renames a profile with its companion, folders and files (a change of
    // letter case included) through the rename journal (ProfileRename.h):
    // false, with nothing changed, when the new name is unusable or taken
    // or the new profile could not be built complete.
    static bool RenameProfile(const std::wstring& oldName, const std::wstring& newName);
    static void PrepareExtraContentProfile(Profile* mainProfile);
    static bool GetProfileString(const std::string& key, std::string& value);
    static bool SetProfileString(const std::string& key, const std::string& value);
    static bool ShouldResumeGameScene();
    static std::wstring LoadOptions();
    static bool SaveOptions();
    static bool HasOptionsFile();
    static void CheckCheatProfile(const std::wstring& name);
    static void DeleteFolder(const std::string& path);
    static Profile* FindProgressOwner(const ProfileProgress& block);

    // Forgets every profile and flag (tests; the files stay).
    static void Reset();
};

// True for a name that can be a profile (and folder) name: not empty, at
// most 64 UTF-16 units, no control characters, no '/', '\\' or ':', no
// half surrogate pair, neither "." nor "..", no trailing '.' or space, none
// of the names the folder walker skips ("options.cfg", "Thumbs.db", ".svn",
// in any letter case), no moved-aside suffix (".corrupt", ".corrupt2"...)
// and none of the rename's own names ("rename.journal", "*.renaming").
bool IsValidProfileName(const std::wstring& name);
// True when the name ends in ".extra" (exact case).
bool IsExtraProfileName(const std::wstring& name);
// The text before the last "."; empty when there is none.
std::wstring StripLastExtension(const std::wstring& text);

// The user data folder (UTF-8, no trailing slash): the user data root
// followed by the publisher, company and game folders that the game
// parameters name (empty names are left out; when all three are empty, a
// folder named after the program, never the root itself). Each folder is
// created; the answer is computed once and cached. With advanced logging it
// writes "debug_adv.log", the home folder shown as "~".
std::string GetGamePath();
// Forgets the cached folder (for tests that change the parameters).
void ResetGamePathCache();
// <user data>/Profiles.
std::string GetProfilesFolder();
// <user data>/Profiles/<name>/ with a trailing separator; empty for an
// invalid name.
std::string GetProfileFolder(const std::wstring& name);
// The current profile's folder with a trailing separator; empty without a
// profile (files then land in the working folder).
std::string GetProfileFolder();

// The folder walker: flag 2 deletes the folder's files and sub-folders (and
// then the folder), flag 4 scans the sub-folders of "Profiles" for profile
// files into ProfileManager::prfPaths. Symbolic links are never followed.
void CleanFolder(const std::string& path, const std::wstring* subName, int flags);
