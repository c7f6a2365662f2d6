// Delivery of GUI messages to elements.

#include "gui/core/GuiMessages.h"

void SendGuiMessage(CBaseGui* element, const GuiMessage& message)
{
    (void)element;
    (void)message;
}

CBaseGui* FindGuiTarget(const std::string& name)
{
    (void)name;
    return nullptr;
}
