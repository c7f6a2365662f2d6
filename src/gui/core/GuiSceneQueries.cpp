#include "gui/core/GuiSceneQueries.h"

#include "engine/core/StringUtils.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"

CBaseGui* GuiSceneQueries::FindControl(int interfaceSlot, const char* name)
{
    return name ? m_manager.GetControl(interfaceSlot, name) : nullptr;
}

CBaseGui* GuiSceneQueries::FindElement(const char* name)
{
    return name ? m_manager.FindGuiElement(name) : nullptr;
}

CBaseGui* GuiSceneQueries::FindChild(CBaseGui* parent, const char* name)
{
    return parent && name ? parent->FindControlRecursive(name, true) : nullptr;
}

void GuiSceneQueries::ShowControl(CBaseGui* control, bool shown)
{
    if (!control)
        return;
    control->SetVisible(shown);
    control->SetEnable(shown);
}

bool GuiSceneQueries::IsShown(const CBaseGui* control)
{
    return control && control->IsVisible(true);
}

void GuiSceneQueries::SetText(CBaseGui* control, const std::string& text)
{
    if (control)
        control->SetText(Utf8ToWide(text));
}

bool GuiSceneQueries::ElementCentre(const CBaseGui* element, hgeVector* centre)
{
    if (!element || !centre)
        return false;
    auto* gui = const_cast<CBaseGui*>(element);
    const ObjectRect& rect = gui->GetHitRect();
    *centre = gui->GetScreenPosition(true) +
              hgeVector(static_cast<float>(rect.width / 2), static_cast<float>(rect.height / 2));
    return true;
}

bool GuiSceneQueries::ControlPosition(const char* name, hgeVector* screen)
{
    CBaseGui* control = name ? m_manager.FindGuiElement(name) : nullptr;
    if (!control || !screen)
        return false;
    *screen = control->GetScreenPosition(true);
    return true;
}

std::string GuiSceneQueries::TopDialogName()
{
    CXDialog* top = m_manager.GetTopDialog(true);
    return top ? top->GetName() : std::string();
}

bool GuiSceneQueries::IsTaskDialogOpen()
{
    CBaseGui* task = m_manager.FindGuiElement("task_dialog");
    return task && task->IsVisible(false) && task->IsEnabled();
}

int GuiSceneQueries::BlockingDialogCount()
{
    return m_manager.GetBlockingDialogCount();
}
