#include "media/CurrentProfileMedia.h"

#include <map>

#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"

namespace {

std::map<std::string, ResourceState>* CurrentResources()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    return profile ? &profile->GetProgress().m_mapResources : nullptr;
}

}  // namespace

bool CurrentProfileMedia::Volumes(SoundProfileVolumes* out)
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return false;
    const ProfileSettings& s = profile->settings;
    out->sound = s.sound_volume;
    out->effects = s.sound_effects_volume;
    out->environment = s.sound_envirinment_volume;
    out->voice = s.sound_voice_volume;
    out->music = s.music_volume;
    out->muted = s.sound_mute != 0;
    return true;
}

bool CurrentProfileMedia::PlayerName(std::wstring* out)
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return false;
    *out = profile->name;
    return true;
}

void CurrentProfileMedia::RemoveProgressEntries(const std::string& prefix)
{
    auto* resources = CurrentResources();
    if (!resources)
        return;
    for (auto it = resources->begin(); it != resources->end();) {
        if (it->first.compare(0, prefix.size(), prefix) == 0)
            it = resources->erase(it);
        else
            ++it;
    }
}

void CurrentProfileMedia::AddProgressEntry(const std::string& name)
{
    if (Profile* profile = ProfileManager::GetCurrentProfile())
        profile->GetProgress().AddResources(name, 0);
}

bool CurrentProfileMedia::TakeProgressEntry(const std::string& prefix, std::string* name)
{
    auto* resources = CurrentResources();
    if (!resources)
        return false;
    for (auto it = resources->begin(); it != resources->end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
            continue;
        *name = it->first;
        resources->erase(it);
        return true;
    }
    return false;
}

bool CurrentProfileMedia::ParticleFilter(ParticleProfileFilter* out)
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return false;
    out->levelDifficulty = profile->settings.level_difficulty;
    out->sparklesOnActiveAreas = profile->settings.sparkles_on_active_areas != 0;
    out->sparklesOnHiddenObjects = profile->settings.sparkles_on_hidden_objects != 0;
    out->specialEffects = profile->settings.special_effects != 0;
    return true;
}
