// The counting text box: start, delay, counting and finish, one step a
// frame before the text box's own update.

#include "gui/widgets/CTextBoxAnimation.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/StringUtils.h"
#include "media/MouseState.h"
#include "objects/names/GuiTypeNames.h"

namespace {

constexpr float kTBoxAnimNear = 0.01f;

}  // namespace

CTextBoxAnimation::CTextBoxAnimation()
{
    SetClassName("CTextBoxAnimation");
    m_nKind = EGT_TextBoxAnimation;
}

CTextBoxAnimation& CTextBoxAnimation::SetStart(float value)
{
    m_fStart = value;
    return *this;
}

CTextBoxAnimation& CTextBoxAnimation::SetTarget(float value)
{
    m_fTarget = value;
    return *this;
}

CTextBoxAnimation& CTextBoxAnimation::SetDuration(float seconds)
{
    m_fDuration = seconds;
    return *this;
}

CTextBoxAnimation& CTextBoxAnimation::SetDelay(float seconds)
{
    m_fDelay = seconds;
    return *this;
}

CTextBoxAnimation& CTextBoxAnimation::SetFormatter(Formatter formatter)
{
    m_formatter = std::move(formatter);
    return *this;
}

CTextBoxAnimation& CTextBoxAnimation::SetOnFinished(Callback callback)
{
    m_onFinished = std::move(callback);
    return *this;
}

CTextBoxAnimation& CTextBoxAnimation::Start()
{
    m_nState = kStart;
    return *this;
}

float CTextBoxAnimation::ReadSecondsParam(const char* key)
{
    const std::string& value = GetParamValue(key);
    if (value.empty())
        return 0.0f;
    // A typing slip in one interface file must not end the game: the value
    // counts as absent.
    errno = 0;
    char* end = nullptr;
    const float seconds = std::strtof(value.c_str(), &end);
    if (end == value.c_str() || errno == ERANGE) {
        LogDataLine("CTextBoxAnimation %s: %s '%s' is not a number; ignored", GetName().c_str(), key, value.c_str());
        return 0.0f;
    }
    return seconds;
}

float CTextBoxAnimation::GetDurationParam()
{
    return ReadSecondsParam("animation_duration");
}

float CTextBoxAnimation::GetStartDelayParam()
{
    return ReadSecondsParam("animation_start_delay");
}

std::wstring CTextBoxAnimation::Format(float value)
{
    if (m_formatter)
        return m_formatter(value);
    // A box set up without a formatter still shows its number.
    if (!m_bFormatterMissingLogged) {
        LogDataLine("CTextBoxAnimation %s: no number formatter; counting in whole numbers", GetName().c_str());
        m_bFormatterMissingLogged = true;
    }
    return std::to_wstring(std::lround(value));
}

void CTextBoxAnimation::Update(float dt)
{
    const std::string& sound = GetParamValue("animation_sound");
    switch (m_nState) {
    case kStart:
        m_fCurrent = m_fStart;
        SetText(Format(m_fCurrent));
        // Without a duration the speed stays as it was: a fresh box ends on
        // its first counting step.
        if (m_fDuration != 0.0f)
            m_fSpeed = (m_fTarget - m_fStart) / m_fDuration;
        m_fDelayTimer = m_fDelay;
        m_nState = kDelay;
        break;
    case kDelay:
        if (!TickTimer(dt, m_fDelayTimer, m_fDelay)) {
            m_nState = kCounting;
            PlaySoundAtVolume(sound, -1);
        }
        break;
    case kCounting: {
        m_fCurrent += m_fSpeed * dt;
        // A click skips to the end.
        const bool done = (m_fSpeed > 0.0f && m_fTarget < m_fCurrent + kTBoxAnimNear) ||
                          (m_fSpeed < 0.0f && m_fTarget > m_fCurrent - kTBoxAnimNear) || m_fSpeed == 0.0f ||
                          GetMouseState().leftPressed;
        if (done) {
            m_fCurrent = m_fTarget;
            m_nState = kFinish;
        }
        SetText(Format(m_fCurrent));
        break;
    }
    case kFinish: {
        Callback finished = std::move(m_onFinished);
        m_onFinished = nullptr;
        if (finished)
            finished();
        StopSoundByName(sound);
        m_nState = kIdle;
        break;
    }
    default:
        break;
    }
    CTextBox::Update(dt);
}
