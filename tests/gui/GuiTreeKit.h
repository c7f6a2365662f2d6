// Builds element trees by hand for GUI tests: a child interface for an
// owner, registered in the manager's current slot.
#pragma once

#include <vector>

#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"

// Gives the owner a child interface holding the controls, each with the
// owner as parent element, registered under a new nested id.
inline CInterface* GiveChildInterface(CBaseGui* owner, const std::vector<CBaseGui*>& controls)
{
    auto* childInterface = new CInterface();
    childInterface->m_nId = CInterface::kNestedId;
    childInterface->m_pOwner = owner;
    for (CBaseGui* control : controls) {
        control->SetParentElement(owner);
        childInterface->m_vControls.push_back(control);
    }
    owner->SetChildInterfaceId(g_guiManager->RegisterNested(childInterface));
    return childInterface;
}
