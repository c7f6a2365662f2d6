#include "gamedata/ProfileManager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/DebugStrings.h"
#include "gamedata/PlayState.h"
#include "xml/GameParams.h"
#include "gamedata/LocationSaveFile.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileRename.h"
#include "gamedata/StoredFile.h"
#include "engine/core/StringUtils.h"
#include "platform/Platform.h"
#include "engine/services/Service.h"
#include "gamedata/services/CurrentScene.h"
#include "gamedata/services/ExtraContentStore.h"

namespace {

std::string g_gamePath;

// Longest folder name a profile may have, in UTF-16 units.
constexpr size_t kMaxProfileNameUnits = 64;
// The folder walker's search pattern has to fit this many UTF-16 units,
// its terminating zero included.
constexpr size_t kMaxPatternUnits = 260;

const wchar_t kExtraSuffix[] = L".extra";

// One line of "debug_adv.log" in the working folder (advanced logging).
// The log is for finding where the user data folder went; it names no
// login and no system folder.
void LogAdvanced(const std::string& line)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long long millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    if (const std::tm* t = std::localtime(&seconds)) {
        local = *t;
    }
    std::FILE* file = std::fopen("debug_adv.log", "a");
    if (!file) {
        return;
    }
    std::fprintf(file, "%d:%d:%d.%d : , %s \n", local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis),
                 line.c_str());
    std::fclose(file);
}

// The path with the home folder written as "~", so the log shows where the
// user data folder is without the login name.
std::string WithHomeAsTilde(const std::string& path)
{
    const std::string home = platform::GetHomeFolder();
    if (home.empty() || home == "/" || path.compare(0, home.size(), home) != 0) {
        return path;
    }
    if (path.size() == home.size() || path[home.size()] == '/') {
        return "~" + path.substr(home.size());
    }
    return path;
}

bool EqualsNoCaseAscii(const std::wstring& text, const wchar_t* lowerWord)
{
    return ToLowerCopyW(text) == lowerWord;
}

// Folders that failed to load are moved aside as "<name>.corrupt",
// "<name>.corrupt2", ...; such a name never becomes a profile again.
bool EndsInMovedAsideSuffix(const std::wstring& name)
{
    const std::wstring lower = ToLowerCopyW(name);
    size_t end = lower.size();
    while (end > 0 && lower[end - 1] >= L'0' && lower[end - 1] <= L'9') {
        --end;
    }
    static const std::wstring suffix = L".corrupt";
    return end >= suffix.size() && lower.compare(end - suffix.size(), suffix.size(), suffix) == 0;
}

// The starting resources and parameters a new (or save-less) profile gets.
void ApplyStartingValues(ProfileProgress& block)
{
    for (const std::string& entry : g_gameParams.default_resources) {
        if (!entry.empty()) {
            block.AddResources(entry, 0);
        }
    }
    for (const std::string& entry : g_gameParams.default_params) {
        std::vector<std::string> pieces;
        SplitParamString(entry, ":", pieces, true);
        if (pieces.size() >= 2) {
            block.m_mapProfileValues[pieces[0]] = pieces[1];
        }
    }
}

// A folder under "Profiles" that the scan may read: a valid profile name
// that survives the trip to wide text and back unchanged, so the folder
// found is the folder the profile will be saved to.
bool IsScannableFolder(const std::string& folderName)
{
    const std::wstring wide = Utf8ToWide(folderName);
    return IsValidProfileName(wide) && WideToUtf8(wide) == folderName;
}

bool PathTaken(const std::string& path)
{
    return platform::FolderExists(path) || platform::FileExists(path) || platform::IsSymbolicLink(path);
}

std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Moves the folder of a profile that could not be loaded out of the way,
// so that a profile made later under the same name cannot overwrite the
// player's files.
void MoveProfileFolderAside(const std::wstring& folderName)
{
    const std::string from = GetProfilesFolder() + "/" + WideToUtf8(folderName);
    for (int n = 1; n < 1000; ++n) {
        const std::string to = from + ".corrupt" + (n > 1 ? std::to_string(n) : std::string());
        if (PathTaken(to)) {
            continue;
        }
        if (ReplaceStoredFile(from, to)) {
            LogDataLine("Profile folder %s could not be loaded; moved to %s", from.c_str(), to.c_str());
            return;
        }
        break;
    }
    LogDataLine("Profile folder %s could not be loaded and could not be moved aside", from.c_str());
}

// Copies one file of a profile folder to another through the stored-file
// layer. A missing source is nothing to copy (true).
bool CopyProfileFile(const std::string& from, const std::string& to)
{
    if (!platform::FileExists(from)) {
        return true;
    }
    StoredFile source;
    if (!source.Open(from, StoredFile::Mode::Read)) {
        LogDataLine("Cannot read %s", from.c_str());
        return false;
    }
    const long size = source.Size();
    if (size < 0) {
        LogDataLine("Cannot read %s", from.c_str());
        return false;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    const size_t got = bytes.empty() ? 0 : source.Read(bytes.data(), bytes.size());
    if (got != bytes.size() || source.ReadFailed()) {
        LogDataLine("Cannot read %s", from.c_str());
        return false;
    }
    source.Close();
    return WriteStoredFileAtomically(to, bytes);
}

// Another profile (neither `name` nor `allowed`) whose folder would be the
// folder of `name`: folder names match without regard to letter case.
const std::wstring* FindFolderSharer(const std::wstring& name, const std::wstring& allowed)
{
    const std::wstring lower = ToLowerCopyW(name);
    for (const auto& [key, profile] : ProfileManager::profiles) {
        if (key != name && key != allowed && ToLowerCopyW(key) == lower) {
            return &key;
        }
    }
    return nullptr;
}

// Whether `oldName` can become `newName`: the old profile exists, the new
// name is free, valid, and its folder either is the old one (a change of
// letter case only) or does not exist yet, so nothing of another player's
// is written over or removed when the rename is undone.
bool CanRename(const std::wstring& oldName, const std::wstring& newName)
{
    if (!IsValidProfileName(newName) || ProfileManager::profiles.count(newName) != 0 ||
        ProfileManager::profiles.count(oldName) == 0) {
        return false;
    }
    if (FindFolderSharer(newName, oldName)) {
        return false;
    }
    if (ToLowerCopyW(oldName) == ToLowerCopyW(newName)) {
        return true;
    }
    return !PathTaken(WithoutTrailingSlash(GetProfileFolder(newName)));
}

// Builds the renamed profile complete in its staging folder: the files of
// the old folder under their new names, byte for byte, and the profile file
// written under the new name and read back.
bool StageRenamedProfile(const ProfileRenamePair& pair, const Profile& renamed)
{
    const std::string staging = GetRenameStagingFolder(pair.to);
    const std::string oldFolder = GetProfileFolder(pair.from);
    if (staging.empty() || oldFolder.empty()) {
        return false;
    }
    // A staging folder left by an earlier attempt is nobody's.
    ProfileManager::DeleteFolder(staging);
    if (!platform::CreateFolders(staging)) {
        LogDataLine("Cannot create the folder %s", staging.c_str());
        return false;
    }
    const std::string from = WideToUtf8(pair.from);
    const std::string to = WideToUtf8(pair.to);
    if (!CopyProfileFile(oldFolder + "screen", staging + "screen") ||
        !CopyProfileFile(oldFolder + "data.record", staging + "data.record") ||
        !CopyProfileFile(oldFolder + from + ".actions", staging + to + ".actions") ||
        !CopyProfileFile(oldFolder + from + ".save", staging + to + ".save") ||
        !renamed.SaveAs(staging + to + ".prf")) {
        return false;
    }
    Profile check;
    return check.Read(staging + to + ".prf") && check.name == pair.to;
}

}  // namespace

uint32_t ProfileManager::status = 0;
std::map<std::wstring, std::string> ProfileManager::prfPaths;
ProfileMap ProfileManager::profiles;
std::wstring ProfileManager::currentName;
std::map<std::wstring, int> ProfileManager::failedLoads;
bool ProfileManager::firstRun = false;
bool ProfileManager::defaultProfileOnFirstRun = false;
bool ProfileManager::defaultProfileAfterLoss = false;

void ProfileManager::LoadAll()
{
    const std::string folder = GetGamePath();
    if (folder.empty()) {
        return;
    }
    const std::string profilesFolder = GetProfilesFolder();
    platform::CreateFolders(folder);
    platform::CreateFolders(profilesFolder);
    TidyProfilesFolder();

    if (!HasOptionsFile()) {
        firstRun = true;
    }
    prfPaths.clear();
    CleanFolder(profilesFolder, nullptr, 4);

    if (LoadProfiles()) {
        SelectProfile(LoadOptions());
        GetCurrentProfile();
        SaveOptions();
        return;
    }

    if (!firstRun) {
        defaultProfileAfterLoss = true;
    } else {
        defaultProfileOnFirstRun = true;
    }
    // Normally every folder left here was moved aside by the load; should
    // one still stand under the default name (it could not be moved), the
    // default profile takes the next free name instead of writing over it.
    const std::wstring base = Utf8ToWide(g_gameParams.default_player_name);
    std::wstring name = base;
    for (int n = 2; !base.empty() && PathTaken(WithoutTrailingSlash(GetProfileFolder(name))); ++n) {
        name = base + std::to_wstring(n);
    }
    CreateProfile(&name, "Recruit");
    SelectProfile(name);
    SaveOptions();
    if (g_gameParams.delay_player_naming) {
        defaultProfileOnFirstRun = false;
        defaultProfileAfterLoss = false;
        if (Profile* current = GetCurrentProfile()) {
            current->settings.SetValue("can_rename_profile", "0");
            current->Save();
        }
    }
}

bool ProfileManager::LoadProfiles()
{
    // Folders whose profile stays out because its pair failed to load.
    std::set<std::wstring> keptOut;
    for (const auto& [folderName, path] : prfPaths) {
        if (keptOut.count(folderName) != 0) {
            continue;
        }
        Profile loaded;
        bool ok = loaded.Load(path);
        if (ok && !IsValidProfileName(loaded.name)) {
            // The stored name would become a folder name on the next save.
            LogDataLine("Profile file %s holds a name that cannot be a folder name", path.c_str());
            status = 5;
            ok = false;
        }
        if (ok && !loaded.SaveOrLoadGameState(true)) {
            const std::string savePath = GetProfileFolder(loaded.name) + WideToUtf8(loaded.name) + ".save";
            if (status == 6) {
                // No save yet: the profile starts fresh.
                ApplyStartingValues(loaded.GetProgress());
            } else if (IsStoredFileKept(savePath)) {
                // The save is there but could not be opened, which may pass:
                // the profile plays from a fresh start in memory, its save
                // stays untouched for the next run, and the menu says so.
                ApplyStartingValues(loaded.GetProgress());
                failedLoads[Utf8ToWide(savePath.substr(savePath.rfind('/') + 1))] = static_cast<int>(status);
            } else {
                ok = false;
            }
        }
        if (ok) {
            profiles[loaded.name] = loaded;
            continue;
        }

        if (status >= 1 && status <= 5) {
            const size_t slash = path.rfind('/');
            failedLoads[Utf8ToWide(slash == std::string::npos ? path : path.substr(slash + 1))] =
                static_cast<int>(status);
        }
        if (IsExtraProfileName(folderName)) {
            profiles.erase(StripLastExtension(folderName));
        } else {
            keptOut.insert(folderName + kExtraSuffix);
        }
        MoveProfileFolderAside(folderName);
    }
    return !profiles.empty();
}

Profile* ProfileManager::GetCurrentProfile()
{
    if (profiles.empty()) {
        return nullptr;
    }
    auto it = profiles.find(currentName);
    if (currentName.empty() || it == profiles.end()) {
        it = profiles.begin();
        currentName = it->first;
    }
    return &it->second;
}

Profile* ProfileManager::GetCurrentExtraProfile()
{
    Profile* current = GetCurrentProfile();
    if (!current) {
        return nullptr;
    }
    if (IsExtraProfileName(current->name)) {
        return current;
    }
    return GetExtraProfile(currentName);
}

Profile* ProfileManager::FindProfile(const std::wstring& name)
{
    const std::wstring lower = ToLowerCopyW(name);
    for (auto& [key, profile] : profiles) {
        if (ToLowerCopyW(key) == lower) {
            return &profile;
        }
    }
    auto it = profiles.find(name);
    return it == profiles.end() ? nullptr : &it->second;
}

Profile* ProfileManager::GetExtraProfile(const std::wstring& name)
{
    return FindProfile(name + kExtraSuffix);
}

Profile* ProfileManager::GetPairedProfile(const std::wstring* name)
{
    if (!name) {
        return nullptr;
    }
    if (IsExtraProfileName(*name)) {
        return FindProfile(StripLastExtension(*name));
    }
    return GetExtraProfile(*name);
}

int ProfileManager::CountMainProfiles()
{
    int count = 0;
    for (const auto& [name, profile] : profiles) {
        if (!IsExtraProfileName(name)) {
            ++count;
        }
    }
    return count;
}

bool ProfileManager::CreateProfile(const std::wstring* name, const char* rankTitle)
{
    if (!name || !rankTitle) {
        return false;
    }
    if (!IsValidProfileName(*name)) {
        LogDataLine("Cannot make a profile named \"%s\"", WideToUtf8(*name).c_str());
        return false;
    }
    // Folders are matched without regard to letter case, so "bob" would
    // write into Bob's folder.
    if (const std::wstring* other = FindFolderSharer(*name, *name)) {
        LogDataLine("Cannot make profile \"%s\": it would share the folder of \"%s\"", WideToUtf8(*name).c_str(),
                    WideToUtf8(*other).c_str());
        return false;
    }

    Profile fresh;
    fresh.name = *name;
    fresh.rankTitle = rankTitle;
    Service<ExtraContentStore>::Get().SaveToProfile(&fresh);
    fresh.ApplyDefaultSettings();
    // A profile whose file cannot be written still plays; the failure is
    // logged by Save and answered here.
    const bool saved = fresh.Save();

    Profile& entry = profiles[*name];
    entry = fresh;
    ApplyStartingValues(entry.GetProgress());
    return saved;
}

void ProfileManager::CreateDefaultNamedProfile()
{
    const std::wstring base = Utf8ToWide(g_gameParams.default_player_name);
    std::wstring candidate = base;
    for (int n = 2; FindProfile(candidate); ++n) {
        candidate = base + std::to_wstring(n);
    }
    CreateProfile(&candidate, "Recruit");
    SelectProfile(candidate);
}

void ProfileManager::SelectProfile(const std::wstring& name)
{
    currentName.clear();
    if (name.empty()) {
        return;
    }
    auto it = profiles.find(name);
    if (it == profiles.end()) {
        return;
    }
    currentName = name;
    Profile* profile = &it->second;
    Service<ExtraContentStore>::Get().LoadFromProfile(profile);
    SaveOptions();
    CheckCheatProfile(name);
    const int kind = Service<CurrentScene>::Get().Kind();
    if (kind != 0) {
        profile->StoreCurrentScene(kind);
    }
}

void ProfileManager::ValidateCurrentName()
{
    if (!FindProfile(currentName)) {
        currentName.clear();
    }
}

void ProfileManager::EraseProfile(const std::wstring& name)
{
    auto it = profiles.find(name);
    if (it == profiles.end()) {
        return;
    }
    it->second.DeleteFiles();
    profiles.erase(it);
}

bool ProfileManager::RenameProfile(const std::wstring& oldName, const std::wstring& newName)
{
    if (!CanRename(oldName, newName)) {
        return false;
    }
    // A pair is renamed together or not at all: the companion's new name
    // must be free and usable too.
    const std::wstring oldCompanion = oldName + kExtraSuffix;
    const std::wstring newCompanion = newName + kExtraSuffix;
    const bool hasCompanion = profiles.count(oldCompanion) != 0;
    if (hasCompanion && !CanRename(oldCompanion, newCompanion)) {
        return false;
    }
    // A rename that could not finish earlier in this run goes first; its
    // journal is the only one there is.
    if (!RecoverProfileRename()) {
        LogDataLine("Cannot rename profile \"%s\": an earlier rename is not finished", WideToUtf8(oldName).c_str());
        return false;
    }

    std::vector<ProfileRenamePair> pairs{{oldName, newName}};
    if (hasCompanion) {
        pairs.push_back({oldCompanion, newCompanion});
    }
    // Each profile as it will be under its new name; its game state is read
    // from its save, which the rename carries over as it is on disk.
    std::vector<Profile> renamed;
    for (const ProfileRenamePair& pair : pairs) {
        Profile profile = profiles[pair.from];
        profile.SaveOrLoadGameState(true);
        profile.name = pair.to;
        renamed.push_back(std::move(profile));
    }

    bool ok = WriteRenameJournal(ProfileRenameStage::Copying, pairs);
    for (size_t i = 0; ok && i < pairs.size(); ++i) {
        ok = StageRenamedProfile(pairs[i], renamed[i]);
    }
    // The journal's "moving" is the point of no return.
    ok = ok && WriteRenameJournal(ProfileRenameStage::Moving, pairs);
    if (!ok) {
        LogDataLine("Renaming profile \"%s\" to \"%s\" failed; the old profile stays", WideToUtf8(oldName).c_str(),
                    WideToUtf8(newName).c_str());
        AbandonProfileRename(pairs);
        return false;
    }
    // Should a step fail now, the new profile stands complete in its staging
    // folder and the journal says so: the next start finishes the move.
    FinishProfileRename(pairs);

    for (size_t i = 0; i < pairs.size(); ++i) {
        profiles.erase(pairs[i].from);
        profiles[pairs[i].to] = std::move(renamed[i]);
    }
    CheckCheatProfile(newName);
    return true;
}

void ProfileManager::PrepareExtraContentProfile(Profile* mainProfile)
{
    if (!mainProfile) {
        return;
    }
    Profile* companion = GetExtraProfile(mainProfile->name);
    if (!companion) {
        return;
    }
    const std::wstring companionName = companion->name;
    const ProfileProgress kept = companion->GetProgress();
    const std::string keptLocation = kept.m_srLocation;

    const std::string folder = GetProfileFolder(companionName);
    if (folder.empty()) {
        return;
    }
    const std::string recordPath = folder + "data.record";
    ProfileProgress record;
    if (!SaveLoadTSaveLocation(recordPath, record, true)) {
        return;
    }

    EraseProfile(companionName);
    CreateProfile(&companionName, "Recruit");
    auto it = profiles.find(companionName);
    if (it == profiles.end()) {
        return;
    }
    Profile& rebuilt = it->second;
    ProfileProgress& block = rebuilt.GetProgress();
    block = record;
    block.m_srLocation = keptLocation;
    const ProfileProgress& mainBlock = mainProfile->GetProgress();
    block.m_mapAchievements = mainBlock.m_mapAchievements;
    block.m_vecExtraContent = mainBlock.m_vecExtraContent;
    block.m_setResourceObjects = kept.m_setResourceObjects;
    for (const auto& [resource, state] : kept.m_mapResources) {
        if (state.flag) {
            block.m_mapResources[resource] = state;
        }
    }

    rebuilt.settings = mainProfile->settings;
    rebuilt.ApplySettings(mainProfile->settings);

    rebuilt.SaveOrLoadGameState(false);
    SaveLoadTSaveLocation(recordPath, record, false);
}

bool ProfileManager::GetProfileString(const std::string& key, std::string& value)
{
    Profile* profile = GetCurrentProfile();
    if (!profile) {
        return false;
    }
    const auto& values = profile->GetProgress().m_mapProfileValues;
    auto it = values.find(key);
    if (it == values.end()) {
        return false;
    }
    value = it->second;
    return true;
}

bool ProfileManager::SetProfileString(const std::string& key, const std::string& value)
{
    Profile* profile = GetCurrentProfile();
    if (!profile) {
        return false;
    }
    profile->GetProgress().m_mapProfileValues[key] = value;
    return true;
}

bool ProfileManager::ShouldResumeGameScene()
{
    Profile* profile = GetCurrentProfile();
    if (!profile) {
        return false;
    }
    const ProfileProgress& block = profile->GetProgress();
    auto it = block.m_mapProfileValues.find("current_scene");
    if (it == block.m_mapProfileValues.end() || it->second.empty()) {
        return false;
    }
    // 3 is the hidden-object game scene.
    return std::strtol(it->second.c_str(), nullptr, 10) == 3 && !block.m_bGameFinished;
}

void ProfileManager::CheckCheatProfile(const std::wstring& name)
{
    if (g_appFlags.debugForced || IsExtraProfileName(name)) {
        return;
    }
    g_appFlags.debug = ToLowerCopyW(name) == L"plumvortex" && g_gameParams.tesk_cheater_enabled;
}

void ProfileManager::DeleteFolder(const std::string& path)
{
    CleanFolder(path, nullptr, 2);
}

Profile* ProfileManager::FindProgressOwner(const ProfileProgress& block)
{
    for (auto& [name, profile] : profiles) {
        if (&profile.GetProgress() == &block) {
            return &profile;
        }
    }
    return nullptr;
}

void ProfileManager::Reset()
{
    status = 0;
    prfPaths.clear();
    profiles.clear();
    currentName.clear();
    failedLoads.clear();
    firstRun = false;
    defaultProfileOnFirstRun = false;
    defaultProfileAfterLoss = false;
}

bool IsValidProfileName(const std::wstring& name)
{
    if (name.empty() || name.size() > kMaxProfileNameUnits || name == L"." || name == L"..") {
        return false;
    }
    for (size_t i = 0; i < name.size(); ++i) {
        const wchar_t unit = name[i];
        if (unit < 0x20 || unit == 0x7F || unit == L'/' || unit == L'\\' || unit == L':' ||
            static_cast<uint32_t>(unit) > 0xFFFF) {
            return false;
        }
        // Only whole surrogate pairs: a lone half would not come back from
        // the folder name as the same text.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF) {
                return false;
            }
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        }
    }
    if (name.back() == L'.' || name.back() == L' ') {
        return false;
    }
    // Names the folder walker passes over: such a profile would never be
    // found again.
    if (EqualsNoCaseAscii(name, L"options.cfg") || EqualsNoCaseAscii(name, L"thumbs.db") ||
        EqualsNoCaseAscii(name, L".svn")) {
        return false;
    }
    // The rename's own journal and staging folders.
    if (IsRenameReservedName(name)) {
        return false;
    }
    return !EndsInMovedAsideSuffix(name);
}

bool IsExtraProfileName(const std::wstring& name)
{
    static const std::wstring suffix = kExtraSuffix;
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::wstring StripLastExtension(const std::wstring& text)
{
    const size_t dot = text.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : text.substr(0, dot);
}

std::string GetProfilesFolder()
{
    const std::string folder = GetGamePath();
    return folder.empty() ? std::string() : folder + "/Profiles";
}

std::string GetProfileFolder(const std::wstring& name)
{
    if (!IsValidProfileName(name)) {
        return {};
    }
    const std::string profiles = GetProfilesFolder();
    return profiles.empty() ? std::string() : profiles + "/" + WideToUtf8(name) + "/";
}

void CleanFolder(const std::string& path, const std::wstring* subName, int flags)
{
    if (path.empty()) {
        return;
    }
    std::string pattern = path;
    if (pattern.back() != '*' && pattern.back() != '/') {
        pattern += "/*";
    }
    if (Utf8ToWide(pattern).size() >= kMaxPatternUnits) {
        return;
    }
    const size_t slash = pattern.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string("./") : pattern.substr(0, slash + 1);
    std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    if (namePattern.empty()) {
        namePattern = "*";
    }
    const std::string folderItself = WithoutTrailingSlash(folder);
    const bool deleting = (flags & 2) != 0;
    const bool scanning = (flags & 4) != 0;

    // A linked folder is removed as the link; what it points at is not
    // ours to delete.
    if (deleting && platform::IsSymbolicLink(folderItself)) {
        RemoveStoredFile(folderItself);
        return;
    }
    if (!platform::FolderExists(folder)) {
        return;
    }

    for (const platform::FolderEntry& entry : platform::ListFolder(folder, namePattern)) {
        if (entry.name == "." || entry.name == ".." || entry.name == ".svn") {
            continue;
        }
        const std::string full = folder + entry.name;
        if (entry.isFolder) {
            if (!deleting && !(scanning && !subName)) {
                continue;
            }
            if (!deleting && !IsScannableFolder(entry.name)) {
                continue;
            }
            const std::wstring wideName = Utf8ToWide(entry.name);
            CleanFolder(full, &wideName, flags);
            if (deleting) {
                platform::RemoveFolder(full);
            }
            continue;
        }
        if (entry.name == "Thumbs.db" || entry.name == "options.cfg") {
            continue;
        }
        if (entry.isLink) {
            // Never entered, never read as a profile file; deleting removes
            // the link itself.
            if (deleting) {
                RemoveStoredFile(full);
            }
            continue;
        }
        const bool leftoverTemporary =
            entry.name.size() >= 4 && entry.name.compare(entry.name.size() - 4, 4, ".tmp") == 0;
        if (scanning && subName && entry.name.find(".prf") != std::string::npos) {
            // A ".prf.tmp" is a write that never finished; the profile file
            // beside it is the one to read.
            if (!leftoverTemporary) {
                ProfileManager::prfPaths[*subName] = full;
            }
        } else if (deleting) {
            RemoveStoredFile(full);
        }
    }
    if (deleting) {
        platform::RemoveFolder(folderItself);
    }
}

std::string GetGamePath()
{
    if (!g_gamePath.empty()) {
        return g_gamePath;
    }
    const bool logging = g_appFlags.advancedLog;
    if (logging) {
        LogAdvanced("Start GetGamePath Func");
    }
    std::string folder = platform::GetUserDataRoot();
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (folder.empty()) {
        return {};
    }
    // The game's folder name is wide text in the parameters; folder names on
    // disk are UTF-8.
    const std::string techName = WideToUtf8(g_gameParams.game_tech_name);
    // Without any folder named (no game parameters could be read) the files
    // would land in the data home itself, among every other program's: a
    // folder named after the program stands in.
    std::string programName;
    if (g_gameParams.publisher.empty() && g_gameParams.company.empty() && techName.empty()) {
        programName = platform::GetProgramName();
        if (programName.empty() || programName == "." || programName == "..") {
            programName = "game";
        }
    }
    const std::string* parts[] = {&g_gameParams.publisher, &g_gameParams.company, &techName, &programName};
    for (const std::string* part : parts) {
        if (part->empty()) {
            continue;
        }
        folder += '/';
        folder += *part;
        // A folder that cannot be made shows up later, when a file in it
        // cannot be written.
        platform::CreateFolders(folder);
    }
    if (logging) {
        LogAdvanced("Path Profile: " + WithHomeAsTilde(folder));
        LogAdvanced("Profile Name: " + (techName.empty() ? WideToUtf8(g_gameParams.game_name) : techName));
        LogAdvanced("End GetGamePath Func");
    }
    g_gamePath = folder;
    return g_gamePath;
}

void ResetGamePathCache()
{
    g_gamePath.clear();
}

std::string GetProfileFolder()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    return profile ? GetProfileFolder(profile->name) : std::string();
}
