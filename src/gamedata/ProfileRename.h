// A profile rename on disk that a kill at any moment cannot split: the next
// start keeps exactly one of the two names, the old profile until the new
// one is complete, the new one from then on.
//
// The journal "Profiles/rename.journal" (written whole, in one step) leads
// the way:
//   1. it names the pairs (old name, new name) and says "copying";
//   2. each new profile is built complete in its staging folder
//      "Profiles/<new name>.renaming", a name no profile can take and the
//      scan passes over;
//   3. it says "moving": from here on the new profiles win;
//   4. each old folder is deleted and its staging folder takes the new name;
//   5. it goes.
// At start-up a journal left behind is read: "copying" drops the staging
// folders (the old profiles are whole), "moving" finishes steps 4 and 5.
// Both are safe to repeat after another kill. A change of letter case only
// ("Alice" to "ALICE") takes the same road, so the folder and every file in
// it end up in the new case: names on disk match without regard to case,
// and a file written under the new name would otherwise land on the old one.
//
// The journal is text, LF line ends: the stage word, then the old and the
// new name of each pair on lines of their own (profile names hold no line
// breaks).
//
// Main thread.
#pragma once

#include <string>
#include <vector>

struct ProfileRenamePair {
    std::wstring from;
    std::wstring to;
};

enum class ProfileRenameStage { Copying, Moving };

// "<Profiles>/<name>.renaming/", where the profile that is to be `name` is
// built; empty without a user data folder.
std::string GetRenameStagingFolder(const std::wstring& name);
// True for the names the rename keeps for itself: the journal's, and any
// name ending in ".renaming" (in any letter case).
bool IsRenameReservedName(const std::wstring& name);

// Writes the journal; false (logged) when it could not be written.
bool WriteRenameJournal(ProfileRenameStage stage, const std::vector<ProfileRenamePair>& pairs);
bool HasRenameJournal();
// Undoes a rename that never said "moving": drops the pairs' staging
// folders, then the journal.
void AbandonProfileRename(const std::vector<ProfileRenamePair>& pairs);
// Steps 4 and 5. False (logged) when a step failed: the journal then
// stays, and the next start (or the next rename) goes on from there.
bool FinishProfileRename(const std::vector<ProfileRenamePair>& pairs);
// Finishes or undoes the rename a journal left behind describes; true when
// no journal is left. An unreadable journal is removed and the staging
// folders are kept as they are, since nothing says which side won.
bool RecoverProfileRename();

// Start-up, before the profiles are scanned: recovers an interrupted
// rename, then removes what interrupted writes left behind: "*.tmp" files
// in the profiles folder and in each profile folder, and the profile folders
// that then hold nothing.
void TidyProfilesFolder();
