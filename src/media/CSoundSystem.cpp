#include "media/CSoundSystem.h"

#include <set>
#include <string>

intrusive_ptr<SoundChannel> CSoundSystem::PlaySound(const std::string& name, bool loop, const char* label,
                                                     bool queue)
{
    (void)name;
    (void)loop;
    (void)label;
    (void)queue;
    return nullptr;
}

void CSoundSystem::Init()
{
}

void CSoundSystem::Release()
{
}

void CSoundSystem::Update(float dt)
{
    (void)dt;
}

void CSoundSystem::Suspend()
{
}

void CSoundSystem::ResumeAll(bool rewind, bool flag)
{
    (void)rewind;
    (void)flag;
}

namespace {

struct MusicChannel {
    bool playing = false;
    bool paused = false;
    int volumePercent = 100;
};

MusicChannel g_music;
int g_groupVolumes[4] = {100, 100, 100, 100};
int g_stateWord = 0;

std::set<std::string>& SoundNames()
{
    static std::set<std::string> names;
    return names;
}

}  // namespace

bool CSoundSystem::HasMusicChannel()
{
    return g_music.playing;
}

void CSoundSystem::SetMusicVolumePercent(int percent)
{
    if (!g_music.playing) {
        return;
    }
    g_music.volumePercent = percent > 100 ? 100 : percent;
}

int CSoundSystem::GetMusicVolumePercent()
{
    return g_music.volumePercent;
}

void CSoundSystem::ResumeMusicChannel()
{
    if (g_music.playing) {
        g_music.paused = false;
    }
}

bool CSoundSystem::IsMusicChannelPaused()
{
    return g_music.playing && g_music.paused;
}

void CSoundSystem::SetMusicChannel(bool playing, bool paused)
{
    g_music.playing = playing;
    g_music.paused = playing && paused;
}

void CSoundSystem::SetGroupVolumes(int sound, int effects, int environment, int voice)
{
    g_groupVolumes[0] = sound;
    g_groupVolumes[1] = effects;
    g_groupVolumes[2] = environment;
    g_groupVolumes[3] = voice;
}

int CSoundSystem::GetGroupVolume(int group)
{
    return group >= 0 && group < 4 ? g_groupVolumes[group] : 0;
}

int CSoundSystem::GetStateWord()
{
    return g_stateWord;
}

void CSoundSystem::SetStateWord(int state)
{
    g_stateWord = state;
}

bool CSoundSystem::HasSound(const std::string& name)
{
    return SoundNames().count(name) != 0;
}

void CSoundSystem::RegisterSoundName(const std::string& name)
{
    SoundNames().insert(name);
}

void CSoundSystem::ResetState()
{
    g_music = MusicChannel();
    for (int& volume : g_groupVolumes) {
        volume = 100;
    }
    g_stateWord = 0;
    SoundNames().clear();
}
