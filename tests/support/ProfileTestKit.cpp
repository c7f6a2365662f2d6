#include "support/ProfileTestKit.h"

#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"

namespace test {

Profile& UseProfile(const std::wstring& name)
{
    Profile& profile = ProfileManager::profiles[name];
    profile = Profile();
    profile.name = name;
    ProfileManager::currentName = name;
    return profile;
}

void ClearProfiles()
{
    ProfileManager::Reset();
}

}  // namespace test
