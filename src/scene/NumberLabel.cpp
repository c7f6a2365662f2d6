#include "scene/NumberLabel.h"

#include "scene/SceneHooks.h"

NumberLabel::NumberLabel(CBaseGui* control)
{
    Attach(control);
}

void NumberLabel::Attach(CBaseGui* control)
{
    m_pControl = control;
    m_text.clear();
    if (m_pControl)
        SetNumber(0);
}

void NumberLabel::Detach()
{
    m_pControl = nullptr;
}

void NumberLabel::SetNumber(unsigned n)
{
    if (!m_pControl)
        return;
    m_text = std::to_string(n);
    if (g_sceneHooks.setGuiText)
        g_sceneHooks.setGuiText(m_pControl, m_text);
}

NumberLabel& NumberLabel::SetVisible(bool visible)
{
    if (m_pControl && g_sceneHooks.showGuiControl)
        g_sceneHooks.showGuiControl(m_pControl, visible);
    return *this;
}
