#include "gamedata/ProfileRename.h"

#include "engine/core/DebugStrings.h"
#include "engine/core/StringUtils.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/StoredFile.h"
#include "platform/Platform.h"

namespace {

const char kJournalName[] = "rename.journal";
const wchar_t kStagingSuffix[] = L".renaming";
const char kStageCopying[] = "copying";
const char kStageMoving[] = "moving";

std::string JournalPath()
{
    const std::string profiles = GetProfilesFolder();
    return profiles.empty() ? std::string() : profiles + "/" + kJournalName;
}

std::string WithoutFinalSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

bool SomethingAt(const std::string& path)
{
    return platform::FolderExists(path) || platform::FileExists(path) || platform::IsSymbolicLink(path);
}

bool EndsInTmp(const std::string& name)
{
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

std::string DescribePairs(const std::vector<ProfileRenamePair>& pairs)
{
    std::string text;
    for (const ProfileRenamePair& pair : pairs) {
        text += (text.empty() ? "\"" : ", \"") + WideToUtf8(pair.from) + "\" to \"" + WideToUtf8(pair.to) + "\"";
    }
    return text;
}

// The journal as written; false for anything else (a file nobody wrote
// whole can only be a damaged one).
bool ReadRenameJournal(ProfileRenameStage& stage, std::vector<ProfileRenamePair>& pairs)
{
    StoredFile file;
    if (!file.Open(JournalPath(), StoredFile::Mode::Read)) {
        return false;
    }
    const long size = file.Size();
    if (size <= 0 || size > 64 * 1024) {
        return false;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    if (file.Read(bytes.data(), bytes.size()) != bytes.size() || file.ReadFailed() || bytes.back() != '\n') {
        return false;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 3 || lines.size() % 2 == 0) {
        return false;
    }
    if (lines[0] == kStageCopying) {
        stage = ProfileRenameStage::Copying;
    } else if (lines[0] == kStageMoving) {
        stage = ProfileRenameStage::Moving;
    } else {
        return false;
    }
    pairs.clear();
    for (size_t i = 1; i + 1 < lines.size(); i += 2) {
        ProfileRenamePair pair{Utf8ToWide(lines[i]), Utf8ToWide(lines[i + 1])};
        if (!IsValidProfileName(pair.from) || !IsValidProfileName(pair.to)) {
            return false;
        }
        pairs.push_back(pair);
    }
    return true;
}

// Gives the staging folder the profile's name. Should a folder of that
// name stand there already (the profile was saved under its new name after
// a step of the rename failed in that run), what was saved then is newer:
// only the files it lacks come from the staging folder.
bool MoveStagingFolder(const std::string& staging, const std::string& target)
{
    if (!SomethingAt(target)) {
        return ReplaceStoredFile(staging, target);
    }
    if (!platform::FolderExists(target) || platform::IsSymbolicLink(target)) {
        LogDataLine("Cannot move %s to %s: something else stands there", staging.c_str(), target.c_str());
        return false;
    }
    for (const platform::FolderEntry& entry : platform::ListFolder(staging + "/")) {
        if (entry.isFolder) {
            continue;
        }
        const std::string into = target + "/" + entry.name;
        if (!SomethingAt(into) && !ReplaceStoredFile(staging + "/" + entry.name, into)) {
            return false;
        }
    }
    ProfileManager::DeleteFolder(staging + "/");
    return true;
}

// Deletes the "*.tmp" files of one folder (never following links), then
// the folder itself when nothing else is in it.
void RemoveTemporariesIn(const std::string& folder)
{
    for (const platform::FolderEntry& entry : platform::ListFolder(folder + "/")) {
        if (!entry.isFolder && EndsInTmp(entry.name)) {
            LogDataLine("Removing %s/%s, left by a write that never finished", folder.c_str(), entry.name.c_str());
            RemoveStoredFile(folder + "/" + entry.name);
        }
    }
    if (platform::ListFolder(folder + "/").empty()) {
        platform::RemoveFolder(folder);
    }
}

}  // namespace

std::string GetRenameStagingFolder(const std::wstring& name)
{
    const std::string profiles = GetProfilesFolder();
    if (profiles.empty() || name.empty()) {
        return {};
    }
    return profiles + "/" + WideToUtf8(name + kStagingSuffix) + "/";
}

bool IsRenameReservedName(const std::wstring& name)
{
    const std::wstring lower = ToLowerCopyW(name);
    const std::wstring suffix = kStagingSuffix;
    if (lower.size() >= suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return true;
    }
    return WideToUtf8(lower) == kJournalName;
}

bool WriteRenameJournal(ProfileRenameStage stage, const std::vector<ProfileRenamePair>& pairs)
{
    const std::string path = JournalPath();
    if (path.empty()) {
        return false;
    }
    std::string text = stage == ProfileRenameStage::Copying ? kStageCopying : kStageMoving;
    text += '\n';
    for (const ProfileRenamePair& pair : pairs) {
        text += WideToUtf8(pair.from) + "\n" + WideToUtf8(pair.to) + "\n";
    }
    if (!WriteStoredFileAtomically(path, text)) {
        LogDataLine("Cannot write the rename journal %s", path.c_str());
        return false;
    }
    return true;
}

bool HasRenameJournal()
{
    const std::string path = JournalPath();
    return !path.empty() && SomethingAt(path);
}

void AbandonProfileRename(const std::vector<ProfileRenamePair>& pairs)
{
    for (const ProfileRenamePair& pair : pairs) {
        const std::string staging = GetRenameStagingFolder(pair.to);
        if (!staging.empty()) {
            ProfileManager::DeleteFolder(staging);
        }
    }
    const std::string path = JournalPath();
    if (path.empty()) {
        return;
    }
    // A journal whose final move failed is left whole in its temporary.
    for (const std::string& file : {path + ".tmp", path}) {
        if (SomethingAt(file)) {
            RemoveStoredFile(file);
        }
    }
}

bool FinishProfileRename(const std::vector<ProfileRenamePair>& pairs)
{
    for (const ProfileRenamePair& pair : pairs) {
        const std::string staging = WithoutFinalSlash(GetRenameStagingFolder(pair.to));
        // No staging folder: this pair has its new name already.
        if (staging.empty() || !platform::FolderExists(staging)) {
            continue;
        }
        // While the staging folder stands, the folder under the old name is
        // the old profile's, even when only the letter case differs.
        const std::string oldFolder = GetProfileFolder(pair.from);
        if (oldFolder.empty()) {
            return false;
        }
        if (SomethingAt(WithoutFinalSlash(oldFolder))) {
            ProfileManager::DeleteFolder(oldFolder);
            if (SomethingAt(WithoutFinalSlash(oldFolder))) {
                LogDataLine("Renaming profile \"%s\": its old folder %s cannot be removed; the next start tries again",
                            WideToUtf8(pair.from).c_str(), oldFolder.c_str());
                return false;
            }
        }
        const std::string newFolder = WithoutFinalSlash(GetProfileFolder(pair.to));
        if (newFolder.empty() || !MoveStagingFolder(staging, newFolder)) {
            LogDataLine("Renaming profile \"%s\": %s cannot take its name; the next start tries again",
                        WideToUtf8(pair.to).c_str(), staging.c_str());
            return false;
        }
    }
    const std::string path = JournalPath();
    return !SomethingAt(path) || RemoveStoredFile(path);
}

bool RecoverProfileRename()
{
    if (!HasRenameJournal()) {
        return true;
    }
    ProfileRenameStage stage = ProfileRenameStage::Copying;
    std::vector<ProfileRenamePair> pairs;
    if (!ReadRenameJournal(stage, pairs)) {
        LogDataLine("The rename journal %s cannot be read; it is removed, the staging folders stay as they are",
                    JournalPath().c_str());
        return RemoveStoredFile(JournalPath());
    }
    if (stage == ProfileRenameStage::Copying) {
        LogDataLine("Undoing the interrupted rename of %s", DescribePairs(pairs).c_str());
        AbandonProfileRename(pairs);
        return !HasRenameJournal();
    }
    LogDataLine("Finishing the interrupted rename of %s", DescribePairs(pairs).c_str());
    return FinishProfileRename(pairs);
}

void TidyProfilesFolder()
{
    const std::string profiles = GetProfilesFolder();
    if (profiles.empty() || !platform::FolderExists(profiles)) {
        return;
    }
    RecoverProfileRename();
    for (const platform::FolderEntry& entry : platform::ListFolder(profiles + "/")) {
        if (entry.isLink) {
            continue;
        }
        const std::string full = profiles + "/" + entry.name;
        if (!entry.isFolder) {
            if (EndsInTmp(entry.name)) {
                LogDataLine("Removing %s, left by a write that never finished", full.c_str());
                RemoveStoredFile(full);
            }
            continue;
        }
        // Only the folders a profile can have: staging folders are the
        // journal's, moved-aside folders the player's to look into.
        const std::wstring wide = Utf8ToWide(entry.name);
        if (IsValidProfileName(wide) && WideToUtf8(wide) == entry.name) {
            RemoveTemporariesIn(full);
        }
    }
}
