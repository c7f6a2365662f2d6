#include "app/DebugKeys.h"

#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "app/Application.h"
#include "app/FpsOverlay.h"
#include "app/SceneSwitcher.h"
#include "engine/core/CommandLine.h"
#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "gamedata/Localization.h"
#include "gamedata/LocationSaveFile.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "media/CMovieManager.h"
#include "objects/ObjectChecker.h"
#include "objects/TweenPresets.h"
#include "platform/Platform.h"
#include "xml/bound_xml_loader.h"

namespace {

constexpr int kDkKeyShift = 16;
const char* const kDkGameLists[] = {"data/scripts/system/se/main.xml", "data/scripts/system/ce/main.xml"};
const char* const kDkLocalization = "Data/Scripts/System/Localization.xml";
constexpr int kDkRestartScene = 4;
const char* const kDkRestartRank = "Recruit";

bool DebugCopyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(platform::ResolvePath(from), std::ios::binary);
    if (!in)
        return false;
    std::ofstream out(platform::ResolvePath(to), std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << in.rdbuf();
    return static_cast<bool>(out);
}

// Every game of every location of both game lists, ascending, one element
// each: the testers' check list of game classes in use.
void WriteGameTypeList()
{
    std::set<int> types;
    for (const char* list : kDkGameLists) {
        pugi::xml_document doc;
        if (!bound_xml::LoadDocument(doc, list))
            continue;
        for (const pugi::xpath_node& node : doc.select_nodes("//game_type"))
            types.insert(node.node().text().as_int());
    }
    pugi::xml_document out;
    pugi::xml_node root = out.append_child("list_of_games");
    for (int type : types) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", type);
        root.append_child("game").text().set(number);
    }
    out.save_file("UNQ_GL.xml", "\t");
}

std::string ProfilePathOf(const std::wstring& name)
{
    return GetProfilesFolder() + "/" + WideToUtf8(name);
}

std::string SaveFilePath(const std::wstring& name)
{
    const std::string n = WideToUtf8(name);
    return GetProfilesFolder() + "/" + n + "/" + n + ".save";
}

bool DialogVisible(int slot, const char* name)
{
    if (!g_guiManager)
        return false;
    CBaseGui* dialog = g_guiManager->GetControl(slot, name);
    return dialog && dialog->IsVisible();
}

}  // namespace

std::string DebugSaveSlotPath(const std::wstring& profileName, int digit)
{
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".save_slot_%d", digit);
    return GetProfilesFolder() + "/" + WideToUtf8(profileName) + suffix;
}

// ------------------------------------------------------------ actions --

bool DebugKeys::HasControlCenter()
{
    return SceneSwitcher::GetControlCenter() != nullptr;
}

// The control center keeps no current game, progress or messages yet: the
// four actions that need it do nothing until it does.
void DebugKeys::ReleaseCurrentGame() {}

void DebugKeys::SaveProgress() {}

void DebugKeys::ShowMessage(const std::wstring&) {}

void DebugKeys::SetRestartGameSet(bool, const ProfileProgress&) {}

// The main menu's intro stays as it is for now.
void DebugKeys::ReleaseIntroMovie() {}

void DebugKeys::ReloadFileSystem()
{
    // The checker holds the old tree: it goes first, then takes the new one.
    ObjectChecker::Destroy();
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    ObjectChecker::Instance()->SetFileTree(g_pVfs.get());
}

void DebugKeys::SwitchScene(int kind)
{
    SceneSwitcher::SwitchTo(kind, true);
}

// -------------------------------------------------------------- keys --

void DebugKeys::ReloadFileSystemAndRestart()
{
    ReloadFileSystem();
    SwitchScene(kDkRestartScene);
}

void DebugKeys::RestartProfile(bool shift)
{
    AppendProfileLog("CHEAT button HGEK_I used");
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        ReleaseCurrentGame();
        std::wstring name = profile->name;
        const ProfileSettings settings = profile->settings;
        const ProfileProgress progress = profile->GetProgress();
        if (shift) {
            // Between a profile and its extra profile.
            const size_t dot = name.find(L'.');
            name = dot == std::wstring::npos ? name + L".extra" : name.substr(0, dot);
        }
        const std::string folder = ProfilePathOf(name);
        const std::string record = folder + "/data.record";
        ProfileProgress kept;
        SaveLoadTSaveLocation(record, kept, true);
        ProfileManager::EraseProfile(name);
        platform::CreateFolders(folder);
        SaveLoadTSaveLocation(record, kept, false);
        ProfileManager::CreateProfile(&name, kDkRestartRank);
        ProfileManager::SelectProfile(name);
        if (Profile* fresh = ProfileManager::GetCurrentProfile())
            fresh->ApplySettings(settings);
        SetRestartGameSet(shift, progress);
        AppendProfileLog("CAuthorizeScene::RestartAndCastPlay");
    }
    ReloadFileSystemAndRestart();
}

void DebugKeys::SaveToSlot(int digit)
{
    if (!HasControlCenter())
        return;
    SaveProgress();
    std::string slot;
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        slot = DebugSaveSlotPath(profile->name, digit);
        DebugCopyFile(SaveFilePath(profile->name), slot);
    }
    ShowMessage(Utf8ToWide(slot) + L" succesfully saved");
}

void DebugKeys::LoadFromSlot(int digit)
{
    ReleaseCurrentGame();
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        const std::wstring name = profile->name;
        const std::string slot = DebugSaveSlotPath(name, digit);
        // The profile goes only when there is a slot to bring back.
        if (platform::FileExists(platform::ResolvePath(slot))) {
            const ProfileSettings settings = profile->settings;
            ProfileManager::EraseProfile(name);
            platform::CreateFolders(ProfilePathOf(name));
            ProfileProgress restored;
            SaveLoadTSaveLocation(slot, restored, true);
            std::wstring created = name;
            ProfileManager::CreateProfile(&created, kDkRestartRank);
            DebugCopyFile(slot, SaveFilePath(name));
            ProfileManager::SelectProfile(name);
            if (Profile* fresh = ProfileManager::GetCurrentProfile())
                fresh->ApplySettings(settings);
            AppendProfileLog("CAuthorizeScene::RestartAndCastPlay");
        } else if (g_pHGE) {
            g_pHGE->System_Log("No save slot %s: the profile stays as it is", slot.c_str());
        }
    }
    SwitchScene(kDkRestartScene);
}

bool DebugKeys::Process()
{
    HGE* hge = g_pHGE;
    if (!hge || !g_appFlags.debug)
        return false;
    auto held = [hge](int key) { return hge->Input_GetKeyState(key); };

    const int key = hge->Input_GetKey();
    const bool i = held('I');
    const bool o = held('O');
    const int digit = key - '0';
    const bool isDigit = digit >= 0 && digit <= 9;
    const bool shift = held(kDkKeyShift);
    const bool saveSlot = shift && held('S') && isDigit;
    const bool loadSlot = shift && held('L') && isDigit;
    if (saveSlot || loadSlot)
        g_debugSwitches.keyLock = false;

    if (held('E') && hge->Input_KeyUp('G'))
        WriteGameTypeList();

    if (i || o) {
        TweenPresets::Load();
        Localization::Load(kDkLocalization);
        CMovieManager::Init();
        if (g_guiManager && g_guiManager->GetCurrentInterface() == 1 &&
            (DialogVisible(1, "new_profile_dialog") || DialogVisible(1, "edit_profile_dialog")))
            return false;
        ReleaseIntroMovie();
        if (g_guiManager && DialogVisible(g_guiManager->GetCurrentInterface(), "rename_inventory_object_dialog"))
            return false;
    }

    const bool locked = g_debugSwitches.keyLock;
    if (i && !locked)
        RestartProfile(shift);
    if (o && !locked) {
        AppendProfileLog("CHEAT button HGEK_O used");
        ReloadFileSystemAndRestart();
    }
    if (saveSlot && !g_debugSwitches.keyLock)
        SaveToSlot(digit);
    if (loadSlot && !g_debugSwitches.keyLock)
        LoadFromSlot(digit);
    return false;
}

bool ProcessDebugKeys()
{
    static DebugKeys keys;
    return keys.Process();
}
