// Sound in time: group commands, single fade-outs, silence without focus
// and the smooth return, and the per-frame update that drives them.
#include <algorithm>
#include <cmath>

#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "media/CSoundSystem.h"
#include "media/SoundSystemState.h"
#include "media/services/ProfileMediaState.h"

namespace {

constexpr float kGroupFadeSpeed = 60.0f;   // percent per second
constexpr float kChannelFadeSpeed = 50.0f;
constexpr float kFocusFadeSpeed = 300.0f;
constexpr float kDuckTolerance = 0.08f;

// Fades that must go on while the game timer is held (focus lost) run on
// timer 1.
float FadeDelta()
{
    return g_pHGE ? g_pHGE->Timer_GetDelta(1) : 0.0f;
}

float StateSpeed(const CSoundSystem::CChanelState& state)
{
    return state.m_fSpeed == -1.0f ? kGroupFadeSpeed : state.m_fSpeed;
}

void SetStateCommand(int key, int command, const float* volume, float speed)
{
    CSoundSystem::CChanelState* state = CSoundSystem::GetChannelState(key);
    if (!state)
        return;
    state->m_nCommand = command;
    state->m_fSpeed = speed;
    if (volume)
        state->m_fVolume = *volume;
}

void TruncateAndSend(SoundChannel* channel)
{
    StoreChannelPercent(channel, static_cast<float>(static_cast<int>(channel->m_fPercent)));
    SendChannelVolume(channel);
}

}  // namespace

// ------------------------------------------------------ group commands --

void CSoundSystem::CChanelState::ProcessCommand(int target)
{
    const int systemState = SoundState().systemState;
    if (m_nCommand == 1) {
        if (systemState == 3)
            return;
        for (const SoundChannelPtr& channel : ChannelsOfGroup(m_nGroup)) {
            if (IsChannelPaused(channel))
                ResumeChannel(channel);
        }
        m_nCommand = 2;
    }
    if (m_nCommand == 2) {
        if (!MoveTowardsValue(m_fVolume, static_cast<float>(target), StateSpeed(*this)))
            m_nCommand = 0;
        SetGroupVolume(m_nGroup, m_fVolume);
        return;
    }
    if (m_nCommand == 3) {
        if (systemState == 3)
            return;
        const float speed = StateSpeed(*this);
        for (const SoundChannelPtr& channel : ChannelsOfGroup(m_nGroup)) {
            if (!IsChannelPlaying(channel) || IsChannelPaused(channel) || IsCutSceneSound(channel->m_srSoundName))
                continue;
            if (std::fabs(channel->m_fPercent - m_fVolume) > kDuckTolerance)
                MoveTowardsValue(channel->m_fPercent, m_fVolume, speed);
            if (std::fabs(channel->m_fPercent) <= kDuckTolerance)
                PauseChannel(channel);
            TruncateAndSend(channel.get());
        }
    }
}

void CSoundSystem::SetEffectsGroupVolume(const int& command, const float* volume, const float& speed)
{
    SetStateCommand(1, command, volume, speed);
}

void CSoundSystem::SetSurroundGroupVolume(const int& command, const float* volume, const float& speed)
{
    SetStateCommand(2, command, volume, speed);
}

void CSoundSystem::SetMusicGroupVolume(const int& command, const float* volume, const float& speed)
{
    SetStateCommand(4, command, volume, speed);
}

CSoundSystem::CChanelState* CSoundSystem::GetChannelState(int group)
{
    auto& states = SoundState().states;
    auto it = states.find(group);
    return it == states.end() ? nullptr : it->second.get();
}

int CSoundSystem::GetSystemState()
{
    return SoundState().systemState;
}

// ------------------------------------------------------- one fade-out --

void CSoundSystem::FadeOutChannel(const SoundChannelPtr& channel)
{
    if (!channel)
        return;
    if (!IsChannelPlaying(channel)) {
        StopChannel(channel);
        return;
    }
    SoundProfileVolumes volumes;
    if (!Service<ProfileMediaState>::Get().Volumes(&volumes))
        return;
    SoundSystemData& s = SoundState();
    const float start = static_cast<float>(VolumeOfGroup(volumes, GetSoundGroup(channel->m_srSoundName)));
    if (std::any_of(s.fading.begin(), s.fading.end(), [&](const FadingChannel& f) { return f.channel == channel; }))
        return;
    s.fading.push_back(FadingChannel{channel, start});
    // From now on the name no longer owns it: it neither plays for IsPlaying
    // nor follows the group commands or a suspend.
    for (auto it = s.channels.begin(); it != s.channels.end(); ++it) {
        auto entry = std::find(it->second.begin(), it->second.end(), channel);
        if (entry == it->second.end())
            continue;
        it->second.erase(entry);
        if (it->second.empty())
            s.channels.erase(it);
        break;
    }
}

void CSoundSystem::UpdateFadingChannels()
{
    SoundSystemData& s = SoundState();
    const float dt = FadeDelta();
    // StopChannel edits the list, so walk a copy of the entries.
    size_t i = 0;
    while (i < s.fading.size()) {
        FadingChannel& entry = s.fading[i];
        const bool moving = ApproachValue(entry.volume, 0.0f, kChannelFadeSpeed, dt);
        SoundChannelPtr channel = entry.channel;
        StoreChannelPercent(channel.get(), static_cast<float>(static_cast<int>(entry.volume)));
        SendChannelVolume(channel.get());
        if (moving) {
            ++i;
            continue;
        }
        s.fading.erase(s.fading.begin() + static_cast<std::ptrdiff_t>(i));
        if (g_pHGE)
            g_pHGE->Channel_Stop(channel->m_hChannel);
        auto record = s.records.find(channel->m_srSoundName);
        if (record != s.records.end()) {
            auto& handles = record->second.handles;
            auto h = std::find(handles.begin(), handles.end(), channel->m_hChannel);
            if (h != handles.end())
                handles.erase(h);
        }
        StopChannel(channel);
    }
}

// --------------------------------------------------- focus and pauses --

void CSoundSystem::Suspend()
{
    SoundSystemData& s = SoundState();
    if (s.systemState == 3)
        return;
    s.systemState = 3;
    for (const SoundChannelPtr& channel : AllRegisteredChannels()) {
        if (!IsChannelPlaying(channel))
            continue;
        if (std::find(s.released.begin(), s.released.end(), channel) != s.released.end())
            continue;
        if (std::any_of(s.fading.begin(), s.fading.end(), [&](const FadingChannel& f) { return f.channel == channel; }))
            continue;
        RememberPausedChannel(channel);
    }
}

void CSoundSystem::RememberPausedChannel(const SoundChannelPtr& channel)
{
    if (!channel)
        return;
    SoundSystemData& s = SoundState();
    const int groupVolume = GetGroupVolume(GetSoundGroup(channel->m_srSoundName));
    float ratio = -1.0f;
    if (groupVolume != 0 && channel->m_fPercent != -1.0f)
        ratio = channel->m_fPercent / static_cast<float>(groupVolume);
    if (channel->m_hChannel == 0)
        return;
    if (std::any_of(s.paused.begin(), s.paused.end(), [&](const PausedChannel& p) { return p.channel == channel; }))
        return;
    s.paused.push_back(PausedChannel{channel, 0.0f, ratio});
}

void CSoundSystem::PauseGroup(int group)
{
    for (const SoundChannelPtr& channel : ChannelsOfGroup(group)) {
        PauseChannel(channel);
        RememberPausedChannel(channel);
    }
}

void CSoundSystem::ResumeAll(bool rewind)
{
    SoundSystemData& s = SoundState();
    s.systemState = 1;
    for (PausedChannel& entry : s.paused) {
        if (!entry.channel)
            continue;
        if (IsChannelPaused(entry.channel)) {
            if (rewind && g_pHGE)
                g_pHGE->Channel_SetPos(entry.channel->m_hChannel, 0.0f);
            ResumeChannel(entry.channel);
        }
        const float groupVolume = static_cast<float>(GetGroupVolume(GetSoundGroup(entry.channel->m_srSoundName)));
        if (entry.target == -1.0f)
            entry.target = groupVolume;
        else if (entry.target * groupVolume <= 100.0f)
            entry.target *= groupVolume;
    }
}

void CSoundSystem::UpdatePausedChannels()
{
    SoundSystemData& s = SoundState();
    const float dt = FadeDelta();
    if (s.systemState == 3) {
        for (PausedChannel& entry : s.paused) {
            SoundChannel* channel = entry.channel.get();
            if (!channel || EngineChannelPaused(channel->m_hChannel))
                continue;
            if (!ApproachValue(channel->m_fPercent, 0.0f, kFocusFadeSpeed, dt))
                PauseChannel(entry.channel);
            TruncateAndSend(channel);
        }
        return;
    }
    if (s.systemState != 1)
        return;
    if (s.paused.empty()) {
        s.systemState = 0;
        return;
    }
    for (auto it = s.paused.begin(); it != s.paused.end();) {
        if (!it->channel) {
            ++it;
            continue;
        }
        const bool moving = ApproachValue(it->current, it->target, kFocusFadeSpeed, dt);
        StoreChannelPercent(it->channel.get(), static_cast<float>(static_cast<int>(it->current)));
        SendChannelVolume(it->channel.get());
        if (moving)
            ++it;
        else
            it = s.paused.erase(it);
    }
}

// ------------------------------------------------------------ per frame --

void CSoundSystem::Update(float dt)
{
    SoundSystemData& s = SoundState();
    BackMusicStep(dt);

    for (SoundDebugLabel& label : s.debugLabels)
        label.age += dt;
    s.debugLabels.erase(std::remove_if(s.debugLabels.begin(), s.debugLabels.end(),
                                       [](const SoundDebugLabel& l) { return l.age > l.lifetime; }),
                        s.debugLabels.end());

    ReapFinishedOneShots();
    UpdatePausedChannels();
    UpdateFadingChannels();

    SoundProfileVolumes volumes;
    if (!Service<ProfileMediaState>::Get().Volumes(&volumes))
        return;
    s.states[2]->ProcessCommand(volumes.environment);
    s.states[1]->ProcessCommand(volumes.effects);
    s.states[4]->ProcessCommand(volumes.music);
    ReleasedMusicStep();
}
