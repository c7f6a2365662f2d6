// Delivery of GUI messages to elements.

#include "gui/core/GuiMessages.h"

#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"

void SendGuiMessage(CBaseGui* element, const GuiMessage& message)
{
    if (element)
        element->ProcessMessage(message);
}

CBaseGui* FindGuiTarget(const std::string& name)
{
    if (name.empty() || !g_guiManager)
        return nullptr;
    return g_guiManager->FindGuiElement(name.c_str());
}
