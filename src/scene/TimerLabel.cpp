#include "scene/TimerLabel.h"

#include <cmath>
#include <cstdio>

#include "engine/services/Service.h"
#include "scene/services/GuiQueries.h"

namespace {

CBaseGui* FindTimerChild(CBaseGui* panel, const char* name)
{
    return Service<GuiQueries>::Get().FindChild(panel, name);
}

void ShowTimerControl(CBaseGui* control, bool shown)
{
    if (control)
        Service<GuiQueries>::Get().ShowControl(control, shown);
}

}  // namespace

void TimerLabel::Clear()
{
    *this = TimerLabel();
}

TimerLabel& TimerLabel::Init(CBaseGui* panel)
{
    m_pPanel = panel;
    if (!m_pPanel)
        return *this;
    m_pTimeText = FindTimerChild(m_pPanel, "Time");
    if (m_pTimeText)
        ShowTimerControl(m_pPanel, true);
    ShowTimerControl(FindTimerChild(m_pPanel, "TimerBackGround"), true);
    ShowTimerControl(FindTimerChild(m_pPanel, "TimerBackGround_TimeIsOver"), false);
    return *this;
}

void TimerLabel::Detach()
{
    m_pPanel = nullptr;
    m_pTimeText = nullptr;
}

void TimerLabel::SetStart(unsigned seconds)
{
    m_start = static_cast<float>(seconds);
    m_current = m_start;
}

bool TimerLabel::Advance(float dt)
{
    // The limit is reported once: later calls stay quiet.
    if (m_bTimeOver)
        return false;
    if (m_bCountDown) {
        if (m_current - m_limit > dt) {
            m_current -= dt;
        } else {
            m_bTimeOver = true;
            m_current = m_limit;
        }
    } else {
        m_current += dt;
    }
    if (!m_pPanel || !Service<GuiQueries>::Get().IsShown(m_pPanel))
        return false;
    m_text = FormatTime(m_current);
    if (m_pTimeText)
        Service<GuiQueries>::Get().SetText(m_pTimeText, m_text);
    return m_bTimeOver;
}

int TimerLabel::GetElapsedSeconds() const
{
    return static_cast<int>(std::floor(m_bCountDown ? m_start - m_current : m_current));
}

int TimerLabel::GetRemainingSeconds() const
{
    if (m_bCountDown)
        return m_current > m_limit ? static_cast<int>(std::floor(m_current - m_limit)) : 0;
    return m_current < m_limit ? static_cast<int>(std::floor(m_limit - m_current)) : 0;
}

TimerLabel& TimerLabel::SetVisible(bool visible)
{
    ShowTimerControl(m_pPanel, visible);
    return *this;
}

std::string TimerLabel::FormatTime(float seconds)
{
    const float minutes = std::floor(seconds / 60.0f);
    const float rest = std::floor(seconds - minutes * 60.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes), static_cast<int>(rest));
    return text;
}
