#include "scene/NumberLabel.h"

#include "engine/services/Service.h"
#include "scene/services/GuiQueries.h"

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
    Service<GuiQueries>::Get().SetText(m_pControl, m_text);
}

NumberLabel& NumberLabel::SetVisible(bool visible)
{
    if (m_pControl)
        Service<GuiQueries>::Get().ShowControl(m_pControl, visible);
    return *this;
}
