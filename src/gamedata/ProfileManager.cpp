#include "gamedata/ProfileManager.h"

#include "gamedata/GameParams.h"
#include "platform/Platform.h"

namespace {

std::string g_gamePath;
Profile* g_currentProfile = nullptr;

}  // namespace

void ProfileManager::LoadAll()
{
    const std::string folder = GetGamePath();
    if (folder.empty()) {
        return;
    }
    platform::CreateFolders(folder);
    platform::CreateFolders(folder + "/Profiles");
}

Profile* ProfileManager::GetCurrentProfile()
{
    return g_currentProfile;
}

void ProfileManager::SetCurrentProfile(Profile* profile)
{
    g_currentProfile = profile;
}

bool ProfileManager::CanContinueGame()
{
    return false;
}

std::string GetGamePath()
{
    if (!g_gamePath.empty()) {
        return g_gamePath;
    }
    std::string folder = platform::GetUserDataRoot();
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (folder.empty()) {
        return {};
    }
    for (const std::string* part : {&g_gameParams.publisher, &g_gameParams.company, &g_gameParams.game_tech_name}) {
        if (part->empty()) {
            continue;
        }
        folder += '/';
        folder += *part;
        // A folder that cannot be made shows up later, when a file in it
        // cannot be written.
        platform::CreateFolders(folder);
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
    // Profiles have no folders of their own yet.
    return {};
}
