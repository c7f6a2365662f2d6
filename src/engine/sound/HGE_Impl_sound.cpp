// The sound and channel group: effects and channels map one to one onto the
// sound back end; the engine adds five volume categories and a mute flag.

#include "engine/core/HGE_Impl.h"

#include <algorithm>

#include "platform/AudioBackend.h"

namespace {

constexpr int kCategoryCount = 5;

int ClampPercent(int volume)
{
    return std::clamp(volume, 0, 100);
}

// The back end's clock: game time, so that a sound whose start waited on
// decoding catches up with the game rather than the wall clock.
float EngineClock()
{
    HGE_Impl* engine = HGE_Impl::Instance();
    return engine ? engine->Timer_GetTime(0) : 0.0f;
}

}  // namespace

// ------------------------------------------------------------- helpers --

int HGE_Impl::ScaleVolume(int volume, int category) const
{
    if (volume == -1)
        return -1;
    int categoryVolume = (category >= 0 && category < kCategoryCount) ? m_categoryVolumes[category] : 100;
    float product = static_cast<float>(ClampPercent(volume) * categoryVolume);
    return static_cast<int>(product / 100.0f);
}

int HGE_Impl::UnscaleVolume(int volume, int category) const
{
    if (volume == -1)
        return -1;
    int categoryVolume = (category >= 0 && category < kCategoryCount) ? m_categoryVolumes[category] : 100;
    // A silenced category leaves nothing to scale back: the channel is at 0.
    if (categoryVolume == 0)
        return 0;
    return static_cast<int>(static_cast<float>(volume * 100) / static_cast<float>(categoryVolume));
}

int HGE_Impl::EffectCategory(HEFFECT eff) const
{
    auto it = m_effectCategories.find(eff);
    return it != m_effectCategories.end() ? it->second : 0;
}

int HGE_Impl::ChannelCategory(HCHANNEL chn) const
{
    auto it = m_channelCategories.find(chn);
    return it != m_channelCategories.end() ? it->second : 0;
}

// ----------------------------------------------------- start and stop --

void HGE_Impl::SoundInit()
{
    if (!m_useSound)
        return;
    m_noSound = false;
    m_muted = false;
    if (Audio_Init(&EngineClock) != 0) {
        System_Log("Sound Lib Init failed, using no sound");
        m_noSound = true;
    }
    // All three settings drive the one master gain; the last one wins.
    Audio_SetMasterVolume(static_cast<uint32_t>(ClampPercent(m_fxVolume)));
    Audio_SetMasterVolume(static_cast<uint32_t>(ClampPercent(m_musVolume)));
    Audio_SetMasterVolume(static_cast<uint32_t>(ClampPercent(m_streamVolume)));
}

void HGE_Impl::SoundDone()
{
    Audio_Shutdown();
}

// ------------------------------------------------------ reserved slots --
// They keep the interface's layout; the resource entries for sounds, music
// and streams call the loading ones and get nothing.

uint32_t HGE_Impl::Sound_Reserved1(const char* name, uint32_t size) { return 0; }
uint32_t HGE_Impl::Sound_Reserved3(uint32_t handle) { return 0; }
uint32_t HGE_Impl::Sound_Reserved4(uint32_t handle, int a, int b, int c, int d) { return 0; }
uint32_t HGE_Impl::Sound_Reserved5(const char* name, uint32_t size) { return 0; }
void HGE_Impl::Sound_Reserved6(uint32_t handle) {}
uint32_t HGE_Impl::Sound_Reserved7(uint32_t handle, int a, int b, int c, int d) { return 0; }
void HGE_Impl::Sound_Reserved8(uint32_t handle, int value) {}
int HGE_Impl::Sound_Reserved9(uint32_t handle) { return -1; }
int HGE_Impl::Sound_Reserved10(uint32_t handle) { return -1; }
void HGE_Impl::Sound_Reserved11(uint32_t handle, int a, int b) {}
bool HGE_Impl::Sound_Reserved12(uint32_t handle, int a, int b) { return false; }
void HGE_Impl::Sound_Reserved13(uint32_t handle, int a, int b) {}
int HGE_Impl::Sound_Reserved14(uint32_t handle, int value) { return -1; }
void HGE_Impl::Sound_Reserved15(uint32_t handle, int a, int b) {}
int HGE_Impl::Sound_Reserved16(uint32_t handle, int value) { return -1; }
uint32_t HGE_Impl::Sound_Reserved17(const char* name, uint32_t size) { return 0; }
void HGE_Impl::Sound_Reserved18(uint32_t handle) {}
uint32_t HGE_Impl::Sound_Reserved19(uint32_t handle, int a, int b) { return 0; }
void HGE_Impl::Channel_Reserved1(HCHANNEL chn, int value) {}
void HGE_Impl::Channel_Reserved2(HCHANNEL chn, int value) {}

// ------------------------------------------------- categories and mute --

void HGE_Impl::Sound_SetCategoryVolume(int category, int volume)
{
    if (static_cast<unsigned>(category) < kCategoryCount)
        m_categoryVolumes[category] = ClampPercent(volume);
}

void HGE_Impl::Sound_SetMuted(bool muted)
{
    m_muted = muted;
}

// ------------------------------------------------------------- effects --

HEFFECT HGE_Impl::Effect_Load(const std::string& filename, int category)
{
    // Without a device the game still wants a handle it can hold; 1 is a
    // dummy that nothing records.
    if (m_noSound)
        return 1;
    uint32_t size = 0;
    void* data = Resource_Load(filename.c_str(), &size);
    if (!data)
        return 0;
    HEFFECT eff = Audio_LoadEffect(data, size);
    Resource_Free(data);  // the back end keeps its own copy
    if (!eff)
        return 0;
    m_effectCategories[eff] = category;
    return eff;
}

void HGE_Impl::Effect_Free(HEFFECT eff)
{
    m_effectCategories.erase(eff);
    Audio_FreeEffect(eff);
}

void HGE_Impl::Effect_Release(HEFFECT eff)
{
    Audio_FreeEffect(eff);
}

HCHANNEL HGE_Impl::Effect_PlayEx(HEFFECT eff, bool loop, int volume, int unused)
{
    HCHANNEL chn = Audio_PlayEffect(eff);
    if (!chn)
        return 0;
    m_channelCategories[chn] = EffectCategory(eff);
    Audio_SetChannelLoop(chn, loop);
    Channel_SetVolume(chn, volume);
    return chn;
}

// ------------------------------------------------------------ channels --

void HGE_Impl::Channel_SetVolume(HCHANNEL chn, int volume)
{
    // -1 means "leave as it is": the back end reads percents unsigned and
    // would take it for an enormous gain.
    if (volume == -1)
        return;
    int scaled = ScaleVolume(volume, ChannelCategory(chn));
    Audio_SetChannelVolume(chn, m_muted ? 0u : static_cast<uint32_t>(scaled));
}

int HGE_Impl::Channel_GetVolume(HCHANNEL chn)
{
    int percent = Audio_GetChannelVolume(chn);
    return UnscaleVolume(percent, ChannelCategory(chn));
}

void HGE_Impl::Channel_Pause(HCHANNEL chn)
{
    Audio_PauseChannel(chn);
}

void HGE_Impl::Channel_Resume(HCHANNEL chn)
{
    Audio_ResumeChannel(chn, false);
}

void HGE_Impl::Channel_Restart(HCHANNEL chn)
{
    Audio_ResumeChannel(chn, true);
}

void HGE_Impl::Channel_Stop(HCHANNEL chn)
{
    m_channelCategories.erase(chn);
    Audio_StopChannel(chn);
}

void HGE_Impl::Channel_PauseAll()
{
    Audio_PauseAll();
}

void HGE_Impl::Channel_ResumeAll()
{
    Audio_ResumeAll();
}

void HGE_Impl::Channel_StopAll()
{
    Audio_StopAll();
    m_channelCategories.clear();
}

bool HGE_Impl::Channel_IsPlaying(HCHANNEL chn)
{
    return Audio_GetChannelState(chn) == 2;
}

bool HGE_Impl::Channel_IsPaused(HCHANNEL chn)
{
    return Audio_GetChannelState(chn) == 3;
}

float HGE_Impl::Channel_GetLength(HCHANNEL chn)
{
    return Audio_GetChannelLength(chn);
}

float HGE_Impl::Channel_GetPos(HCHANNEL chn)
{
    return Audio_GetChannelPos(chn);
}

void HGE_Impl::Channel_SetPos(HCHANNEL chn, float seconds)
{
    Audio_SetChannelPos(chn, seconds);
}

void HGE_Impl::Channel_SlideTo(HCHANNEL chn, float time, int volume, int pan, float pitch)
{
}

bool HGE_Impl::Channel_IsSliding(HCHANNEL chn)
{
    return false;
}
