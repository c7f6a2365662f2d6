// The back music: one current track held by the music group's state, the
// lock that protects it, the next track when it ends, the released tracks
// that fade away, and the important track that survives a scene change in
// the player's progress.
#include <cstdio>
#include <cstdlib>

#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/services/Service.h"
#include "media/CSoundSystem.h"
#include "media/SoundSystemState.h"
#include "media/services/LocationMusic.h"
#include "media/services/ProfileMediaState.h"
#include "xml/GameParams.h"

namespace {

constexpr float kReleasedMusicFadeSpeed = 60.0f;  // percent per second
const char kImportantMusicPrefix[] = "CurrentImportantBackMusic->";
const char kImportantMusicSeparator[] = "-->";

bool HasCurrentProfile()
{
    SoundProfileVolumes volumes;
    return Service<ProfileMediaState>::Get().Volumes(&volumes);
}

}  // namespace

// ------------------------------------------------------ the music state --

CSoundSystem::CMusicChanelState::~CMusicChanelState() = default;

void CSoundSystem::CMusicChanelState::SetChannel(const SoundChannelPtr& channel)
{
    m_pChannel = channel;
}

void CSoundSystem::CMusicChanelState::ProcessCommand(int target)
{
    CChanelState::ProcessCommand(target);
    SoundSystemData& s = SoundState();
    switch (m_nCommand) {
    case 4:
        m_nCommand = 0;
        SetGroupVolume(4, m_fVolume);
        break;
    case 5:
        m_nCommand = 0;
        if (m_pChannel)
            StopChannel(m_pChannel);
        break;
    case 6:
        if (m_pChannel) {
            s.released.push_back(m_pChannel);
            if (s.important == m_pChannel)
                s.important.reset();
            m_pChannel.reset();
            s.currentMusic.clear();
        }
        m_nCommand = 0;
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------ switching --

bool CSoundSystem::PlayMusic(const std::string& name, float lockTime, bool loop, bool force, bool makeImportant)
{
    SoundSystemData& s = SoundState();
    if ((s.musicLock > 0.0f && !force) || name.empty())
        return false;
    CMusicChanelState* state = MusicState();
    const SoundChannelPtr current = state->m_pChannel;
    if (current && current->m_srSoundName == name && IsChannelPlaying(current)) {
        // Already the track: it glides back to the player's volume instead
        // of starting over.
        SetMusicGroupVolume(1, nullptr, -1.0f);
        return true;
    }
    if (s.important && s.important == current && !force)
        return false;
    SoundChannelPtr channel = CreateChannel(name, loop, 0, std::string());
    if (!channel)
        return false;
    if (current)
        s.released.push_back(current);
    ReapFinishedOneShots();
    state->SetChannel(channel);
    s.currentMusic = name;
    s.musicLock = lockTime;
    if (makeImportant)
        s.important = channel;
    const float silent = 0.0f;
    SetMusicGroupVolume(1, &silent, -1.0f);
    SetChannelVolumePercent(channel, 0);
    return true;
}

SoundChannelPtr CSoundSystem::GetMusicChannelState()
{
    SoundLockGuard guard;
    return MusicState()->m_pChannel;
}

void CSoundSystem::SetBackMusic(const SoundChannelPtr& channel)
{
    SoundSystemData& s = SoundState();
    if (s.backMusic)
        PauseChannel(s.backMusic);
    if (!channel || channel->m_hChannel == 0)
        return;
    CMusicChanelState* state = MusicState();
    if (s.important && state->m_pChannel && s.important->m_hChannel == state->m_pChannel->m_hChannel)
        s.important->m_hChannel = 0;
    s.backMusic = channel;
    state->SetChannel(channel);
    ResumeChannel(channel);
}

void CSoundSystem::PauseMusic()
{
    PauseChannel(MusicState()->m_pChannel);
}

void CSoundSystem::FadeOutCurrentMusic()
{
    SoundSystemData& s = SoundState();
    const SoundChannelPtr& current = MusicState()->m_pChannel;
    if (current && current != s.important)
        s.released.push_back(current);
}

void CSoundSystem::SetMusicLock(float seconds)
{
    SoundState().musicLock = seconds;
}

void CSoundSystem::BlockAutoMusic()
{
    SoundState().autoMusicBlocked = true;
}

void CSoundSystem::UnblockAutoMusic()
{
    SoundSystemData& s = SoundState();
    if (s.musicLock < 0.0f)
        s.autoMusicBlocked = false;
}

const std::string& CSoundSystem::GetCurrentMusicName()
{
    return SoundState().currentMusic;
}

SoundChannelPtr CSoundSystem::GetImportantBackMusic()
{
    return SoundState().important;
}

void CSoundSystem::SetImportantBackMusic(const SoundChannelPtr& channel)
{
    SoundState().important = channel;
}

// ------------------------------------------------- the important track --

void CSoundSystem::PlayImportantBackMusic()
{
    SoundSystemData& s = SoundState();
    if (!s.important || s.important != MusicState()->m_pChannel)
        return;
    if (!HasCurrentProfile())
        return;
    ProfileMediaState& profile = Service<ProfileMediaState>::Get();
    profile.RemoveProgressEntries(kImportantMusicPrefix);
    const std::string& name = s.important->m_srSoundName;
    if (name.empty())
        return;
    const float position = g_pHGE ? g_pHGE->Channel_GetPos(s.important->m_hChannel) : 0.0f;
    char seconds[32];
    std::snprintf(seconds, sizeof(seconds), "%.2f", position);
    profile.AddProgressEntry(kImportantMusicPrefix + name + kImportantMusicSeparator + seconds);
}

void CSoundSystem::RestoreImportantBackMusic()
{
    if (!HasCurrentProfile())
        return;
    std::string entry;
    if (!Service<ProfileMediaState>::Get().TakeProgressEntry(kImportantMusicPrefix, &entry))
        return;
    const std::string rest = entry.substr(sizeof(kImportantMusicPrefix) - 1);
    const size_t separator = rest.find(kImportantMusicSeparator);
    if (separator == std::string::npos)
        return;
    const std::string name = rest.substr(0, separator);
    const std::string seconds = rest.substr(separator + sizeof(kImportantMusicSeparator) - 1);
    if (!PlayMusic(name, g_gameParams.pause_between_sound, false, true, false))
        return;
    SoundSystemData& s = SoundState();
    s.important = MusicState()->m_pChannel;
    if (g_pHGE && s.important)
        g_pHGE->Channel_SetPos(s.important->m_hChannel, static_cast<float>(std::atof(seconds.c_str())));
}

// ------------------------------------------------------ per-frame steps --

void BackMusicStep(float dt)
{
    SoundSystemData& s = SoundState();
    const SoundChannelPtr music = MusicState()->m_pChannel;
    if (!music)
        return;
    if (music->m_hChannel != 0 && (EngineChannelPlaying(music->m_hChannel) || EngineChannelPaused(music->m_hChannel)))
        return;
    if (s.important && s.important->m_hChannel == music->m_hChannel) {
        s.important.reset();
        s.currentMusic.clear();
    }
    s.musicLock -= dt;
    if (s.musicLock >= 0.0f || s.autoMusicBlocked)
        return;
    std::string name;
    float pause = 0.0f;
    if (!Service<LocationMusic>::Get().NextBackMusic(&name, &pause))
        return;
    SoundLockGuard guard;
    CSoundSystem::PlayMusic(name, pause, false, false, false);
}

void ReleasedMusicStep()
{
    SoundSystemData& s = SoundState();
    const float dt = g_pHGE ? g_pHGE->Timer_GetDelta(1) : 0.0f;
    for (size_t i = 0; i < s.released.size();) {
        SoundChannelPtr channel = s.released[i];
        if (ApproachValue(channel->m_fPercent, 0.0f, kReleasedMusicFadeSpeed, dt)) {
            StoreChannelPercent(channel.get(), static_cast<float>(static_cast<int>(channel->m_fPercent)));
            SendChannelVolume(channel.get());
            ++i;
            continue;
        }
        CSoundSystem::StopChannel(channel);
        s.released.erase(s.released.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
