// Delivery of GUI messages to elements: one known element, or a message
// whose target names an element, for the actions and world objects that
// address the GUI by name.
//
// Main thread.
#pragma once

#include <string>

#include "objects/GuiMessage.h"

class CBaseGui;

// The element's ProcessMessage; nothing for null.
void SendGuiMessage(CBaseGui* element, const GuiMessage& message);
// The GUI element a message target names (the control center's search);
// null when none.
CBaseGui* FindGuiTarget(const std::string& name);
