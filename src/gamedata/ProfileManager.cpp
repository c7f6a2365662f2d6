#include "gamedata/ProfileManager.h"

#include "gamedata/GameParams.h"
#include "gamedata/StringUtils.h"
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
    // The game's folder name is wide text in the parameters; folder names on
    // disk are UTF-8.
    const std::string techName = WideToUtf8(g_gameParams.game_tech_name);
    const std::string* parts[] = {&g_gameParams.publisher, &g_gameParams.company, &techName};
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
