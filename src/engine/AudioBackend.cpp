// STAND-IN SOUND BACK END, used until the OpenAL back end lands.
//
// It plays nothing. It keeps a small table of effects and channels so that
// handles are non-zero and consistent and the engine's sound group behaves
// as it will over the real back end: loading gives a new effect id, playing
// gives a new channel id in state 2 (playing), pause / resume / stop change
// the state, and volumes are stored as float fractions (percent / 100) and
// read back truncated, exactly as the OpenAL gain will be.

#include "engine/AudioBackend.h"

#include <map>
#include <mutex>

namespace {

struct StandInChannel {
    uint32_t effect = 0;
    int state = 2;  // 1 initial, 2 playing, 3 paused, 4 stopped
    float gain = 1.0f;
    bool loop = false;
    float pos = 0.0f;
};

struct StandInAudio {
    bool initialised = false;
    AudioClockFunc clock = nullptr;
    float masterGain = 1.0f;
    uint32_t nextEffect = 1;
    uint32_t nextChannel = 1;
    std::map<uint32_t, bool> effects;  // id -> present
    std::map<uint32_t, StandInChannel> channels;
};

std::mutex g_lock;  // the clock reader may sit on another thread
StandInAudio g_audio;

StandInChannel* FindChannel(uint32_t channel)
{
    auto it = g_audio.channels.find(channel);
    return it != g_audio.channels.end() ? &it->second : nullptr;
}

}  // namespace

extern "C" {

int Audio_Init(AudioClockFunc clock)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_audio.initialised)
        return 1;
    g_audio = StandInAudio{};
    g_audio.initialised = true;
    g_audio.clock = clock;
    return 0;
}

void Audio_Shutdown()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_audio = StandInAudio{};
}

void Audio_PauseAll()
{
    std::lock_guard<std::mutex> guard(g_lock);
    for (auto& [id, ch] : g_audio.channels)
        ch.state = 3;
}

void Audio_ResumeAll()
{
    std::lock_guard<std::mutex> guard(g_lock);
    for (auto& [id, ch] : g_audio.channels)
        ch.state = 2;
}

void Audio_StopAll()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_audio.channels.clear();
}

void Audio_SetMasterVolume(uint32_t percent)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_audio.initialised)
        g_audio.masterGain = static_cast<float>(percent) / 100.0f;
}

float Audio_GetMasterVolume()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_audio.initialised ? g_audio.masterGain : 0.0f;
}

uint32_t Audio_LoadEffect(const void* data, uint32_t size)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (!g_audio.initialised || !data)
        return 0;
    uint32_t id = g_audio.nextEffect++;
    g_audio.effects[id] = true;
    return id;
}

void Audio_FreeEffect(uint32_t effect)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (!g_audio.initialised || !g_audio.effects.erase(effect))
        return;
    for (auto it = g_audio.channels.begin(); it != g_audio.channels.end();) {
        if (it->second.effect == effect)
            it = g_audio.channels.erase(it);
        else
            ++it;
    }
}

uint32_t Audio_PlayEffect(uint32_t effect)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (!g_audio.initialised || !g_audio.effects.count(effect))
        return 0;
    uint32_t id = g_audio.nextChannel++;
    StandInChannel ch;
    ch.effect = effect;
    g_audio.channels[id] = ch;
    return id;
}

void Audio_PauseChannel(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (StandInChannel* ch = FindChannel(channel))
        ch->state = 3;
}

void Audio_ResumeChannel(uint32_t channel, bool restart)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (StandInChannel* ch = FindChannel(channel)) {
        ch->state = 2;
        if (restart)
            ch->pos = 0.0f;
    }
}

void Audio_StopChannel(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_audio.channels.erase(channel);
}

int Audio_GetChannelState(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(g_lock);
    StandInChannel* ch = FindChannel(channel);
    return ch ? ch->state : 4;
}

int Audio_GetChannelVolume(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(g_lock);
    StandInChannel* ch = FindChannel(channel);
    return ch ? static_cast<int>(ch->gain * 100.0f) : 0;
}

void Audio_SetChannelVolume(uint32_t channel, uint32_t percent)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (StandInChannel* ch = FindChannel(channel))
        ch->gain = static_cast<float>(percent) / 100.0f;
}

void Audio_SetChannelLoop(uint32_t channel, bool loop)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (StandInChannel* ch = FindChannel(channel))
        ch->loop = loop;
}

float Audio_GetChannelPos(uint32_t channel)
{
    std::lock_guard<std::mutex> guard(g_lock);
    StandInChannel* ch = FindChannel(channel);
    return ch ? ch->pos : 0.0f;
}

void Audio_SetChannelPos(uint32_t channel, float seconds)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (StandInChannel* ch = FindChannel(channel))
        ch->pos = seconds;
}

float Audio_GetChannelLength(uint32_t channel)
{
    // Nothing is decoded, so nothing has a length yet.
    return 0.0f;
}

}  // extern "C"
