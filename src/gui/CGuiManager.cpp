#include "gui/CGuiManager.h"

#include "gui/CBaseGui.h"

std::unique_ptr<CGuiManager> g_guiManager;

CBaseGui* CGuiManager::GetControl(int slot, const std::string& name) const
{
    (void)slot;
    (void)name;
    return nullptr;
}

int CGuiManager::GetBlockingDialogCount() const
{
    return 0;
}
