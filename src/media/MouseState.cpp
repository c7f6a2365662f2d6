// The shared mouse state, the play-by-name helpers, the speed-following
// loop and the countdown.

#include "media/MouseState.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"

// ------------------------------------------------------------ mouse state --

void MouseState::Update()
{
    leftHeld = leftPressed = leftReleased = false;
    rightHeld = rightPressed = rightReleased = false;
    if (g_pHGE) {
        leftHeld = g_pHGE->Input_GetKeyState(HGEK_LBUTTON);
        leftPressed = g_pHGE->Input_KeyDown(HGEK_LBUTTON);
        leftReleased = g_pHGE->Input_KeyUp(HGEK_LBUTTON);
        rightHeld = g_pHGE->Input_GetKeyState(HGEK_RBUTTON);
        rightPressed = g_pHGE->Input_KeyDown(HGEK_RBUTTON);
        rightReleased = g_pHGE->Input_KeyUp(HGEK_RBUTTON);
    }
    previousX = x;
    previousY = y;
    // Logical coordinates come from the screen layout above us.
    Service<LogicalPointer>::Get().GetPos(&x, &y);
    wheel = g_pHGE ? static_cast<float>(g_pHGE->Input_GetMouseWheel()) : 0.0f;
}

MouseState& GetMouseState()
{
    static MouseState state;
    return state;
}

// ------------------------------------------------------------ by name --

SoundChannelPtr PlaySoundAtVolume(const std::string& name, int volume)
{
    if (name.empty())
        return nullptr;
    SoundChannelPtr channel = CSoundSystem::FindPlayingChannel(name);
    if (!channel)
        channel = CSoundSystem::PlaySound(name, true, "PlaySoundAtVolume");
    if (volume != -1)
        SetChannelVolumePercent(channel, std::min(volume, 100));
    return channel;
}

void StopSoundByName(const std::string& name)
{
    if (!name.empty())
        CSoundSystem::StopChannelList(name, false);
}

bool TickTimer(float dt, float& timer, float reload)
{
    if (timer > 0.0f) {
        timer -= dt;
        return true;
    }
    timer = reload;
    return false;
}

// ----------------------------------------------------------- speed sound --

SpeedSound::SpeedSound(const SpeedSound& other)
    : m_srName(other.m_srName),
      m_fFullSpeed(other.m_fFullSpeed),
      m_fFadeDelay(other.m_fFadeDelay),
      m_fFadeSpeed(other.m_fFadeSpeed),
      m_bKeepVolume(other.m_bKeepVolume)
{
}

SpeedSound& SpeedSound::operator=(const SpeedSound& other)
{
    if (this == &other)
        return *this;
    // The loop belongs to one owner: the copy takes the settings only.
    Stop();
    m_srName = other.m_srName;
    m_fFullSpeed = other.m_fFullSpeed;
    m_fFadeDelay = other.m_fFadeDelay;
    m_fFadeSpeed = other.m_fFadeSpeed;
    m_bKeepVolume = other.m_bKeepVolume;
    return *this;
}

SpeedSound::~SpeedSound()
{
    Stop();
}

void SpeedSound::Parse(const std::string& value)
{
    std::string text;
    for (char c : value) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            text.push_back(c);
    }
    const size_t colon = text.find(':');
    m_srName = text.substr(0, colon);
    if (colon != std::string::npos && colon + 1 < text.size())
        m_fFullSpeed = std::strtof(text.c_str() + colon + 1, nullptr);
}

void SpeedSound::Play()
{
    if (m_pChannel)
        CSoundSystem::StopChannel(m_pChannel);
    m_pChannel = nullptr;
    if (!m_srName.empty())
        m_pChannel = CSoundSystem::PlaySound(m_srName, true, "SpeedSound");
    m_fVolume = 100.0f;
    m_fStillTime = 0.0f;
    ApplyVolume();
}

void SpeedSound::Stop()
{
    if (m_pChannel)
        CSoundSystem::StopChannel(m_pChannel);
    m_pChannel = nullptr;
    m_fVolume = 0.0f;
    m_fStillTime = 0.0f;
}

void SpeedSound::SetSpeed(float speed)
{
    const float volume = m_fFullSpeed > 0.0f ? speed / m_fFullSpeed * 100.0f : 100.0f;
    m_fVolume = static_cast<float>(static_cast<int>(std::clamp(volume, 0.0f, 100.0f)));
    ApplyVolume();
}

void SpeedSound::Update(float dt, float speed)
{
    if (speed > 0.0f) {
        SetSpeed(speed);
        m_fStillTime = 0.0f;
        return;
    }
    // A short pause in the movement must not chop the sound; a longer one
    // lets it die away. The loop itself keeps running, silent.
    m_fStillTime += dt;
    if (m_fStillTime > m_fFadeDelay && !m_bKeepVolume) {
        ApproachValue(m_fVolume, 0.0f, m_fFadeSpeed, dt);
        m_fVolume = static_cast<float>(static_cast<int>(m_fVolume));
        ApplyVolume();
    }
}

void SpeedSound::ApplyVolume()
{
    if (m_pChannel)
        SetChannelVolumePercent(m_pChannel, static_cast<int>(m_fVolume));
}
