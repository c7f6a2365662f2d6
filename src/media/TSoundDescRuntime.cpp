// The run-time operations of a sound description (declared with the bound
// record in xml/TSoundDesc.h) and the movies' one-shot sound slot.
#include <cwctype>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/services/Service.h"
#include "media/CSoundSystem.h"
#include "media/MovieSoundSlot.h"
#include "media/services/AppFocus.h"
#include "media/services/NameRedefinitions.h"
#include "media/services/OpenGame.h"
#include "media/services/ProfileMediaState.h"
#include "xml/TSoundDesc.h"

// Only here, with the sound system, is a channel known to be the counted
// object the reference counts.
void SoundChannelRef::reset(SoundChannel* channel)
{
    Assign(channel, channel);
}

namespace {

SoundChannelPtr ChannelOf(const SoundChannelRef& ref)
{
    return SoundChannelPtr(ref.get());
}

float RandomPause(const TSoundDesc& desc)
{
    return g_pHGE ? g_pHGE->Random_Float(desc.period_min, desc.period_max) : desc.period_min;
}

void StopDescChannel(SoundChannelRef& ref, int mode, bool releaseWithFade)
{
    const SoundChannelPtr channel = ChannelOf(ref);
    if (mode == 0) {
        SetChannelVolumePercent(channel, 0);
        CSoundSystem::StopChannel(channel);
    } else if (mode == 1 || (mode == 2 && releaseWithFade)) {
        CSoundSystem::FadeOutChannel(channel);
    }
    ref.reset();
}

// The player's voice symbol: the first character of the player's name
// that is not a digit, "n" when there is none.
SoundChannelPtr PlayPlayerSymbol(const std::wstring& player)
{
    wchar_t symbol = L'n';
    for (wchar_t c : player) {
        const wchar_t lower = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        if (lower < L'0' || lower > L'9') {
            symbol = lower;
            break;
        }
    }
    const std::string sound = WideToUtf8(std::wstring(L"voice_sym_") + symbol + L"_voc");
    if (CSoundSystem::HasSound(sound))
        return CSoundSystem::PlaySound(sound, false, "srVOSymDst.c_str()", false);
    return CSoundSystem::PlaySound("voice_sym_n_voc", false, "\"voice_sym_n_voc\"", false);
}

}  // namespace

void TSoundDesc::Play()
{
    if (m_srSoundName.empty() || (frame_paused && Service<OpenGame>::Get().IsGameRunning()))
        return;
    if (!loop) {
        // Armed only: the first play comes from Update after a pause.
        m_bStarted = true;
        m_fCountdown = RandomPause(*this);
        m_bPending = true;
        return;
    }
    if (m_loopChannel)
        return;
    SoundChannelPtr channel = CSoundSystem::PlaySound(m_srSoundName, true, "m_srSoundName.c_str()", override_block);
    m_loopChannel.reset(channel.get());
    if (channel)
        m_bStarted = true;
}

void TSoundDesc::Update(float dt)
{
    if (Service<AppFocus>::Get().HasFocus() && frame_paused) {
        const bool gameOpen = Service<OpenGame>::Get().IsGameRunning();
        for (SoundChannelRef* ref : {&m_loopChannel, &m_shotChannel}) {
            const SoundChannelPtr channel = ChannelOf(*ref);
            if (!channel)
                continue;
            if (gameOpen && !IsChannelPaused(channel))
                PauseChannel(channel);
            else if (!gameOpen && IsChannelPaused(channel))
                ResumeChannel(channel);
        }
    }
    if (loop)
        return;
    m_fCountdown -= dt;
    if (m_fCountdown > 0.0f || m_srSoundName.empty() || !m_bPending)
        return;
    if (m_srSoundName == "#player_symbol") {
        std::wstring player;
        if (Service<ProfileMediaState>::Get().PlayerName(&player))
            m_shotChannel.reset(PlayPlayerSymbol(player).get());
    } else {
        const std::string name = Service<NameRedefinitions>::Get().SoundName(m_srSoundName);
        m_shotChannel.reset(CSoundSystem::PlaySound(name, false, "srSoundName.c_str()", false).get());
    }
    m_fCountdown = RandomPause(*this);
    if (!period)
        m_bPending = false;
}

void TSoundDesc::Stop(int mode)
{
    if (!m_loopChannel)
        return;
    StopDescChannel(m_loopChannel, mode, release_with_fade);
    m_fCountdown = 0.0f;
}

void TSoundDesc::StopShot(int mode)
{
    if (m_shotChannel)
        StopDescChannel(m_shotChannel, mode, release_with_fade);
}

void TSoundDesc::Pause()
{
    for (SoundChannelRef* ref : {&m_loopChannel, &m_shotChannel}) {
        if (IsChannelPlaying(ChannelOf(*ref)))
            PauseChannel(ChannelOf(*ref));
    }
}

void TSoundDesc::Resume()
{
    for (SoundChannelRef* ref : {&m_loopChannel, &m_shotChannel}) {
        if (IsChannelPaused(ChannelOf(*ref)))
            ResumeChannel(ChannelOf(*ref));
    }
}

bool TSoundDesc::IsShotActive() const
{
    const SoundChannelPtr channel = ChannelOf(m_shotChannel);
    return IsChannelPlaying(channel) || IsChannelPaused(channel);
}

void MovieSoundSlot::PlayOnce()
{
    if (!channel)
        channel = CSoundSystem::PlaySound(name, false, std::string(), false);
}

void MovieSoundSlot::Stop()
{
    if (!channel)
        return;
    CSoundSystem::StopChannel(channel);
    channel.reset();
}
