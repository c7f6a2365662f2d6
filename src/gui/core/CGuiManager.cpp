// The GUI manager: slots, switching, release, lookups and the registries.

#include "gui/core/CGuiManager.h"

#include <type_traits>

CGuiManager::CGuiManager()
{
}

CGuiManager::~CGuiManager()
{
}

CInterface* CGuiManager::GetInterface(int slot) const
{
    (void)slot;
    return nullptr;
}

void CGuiManager::SwitchInterface(int slot)
{
    (void)slot;
}

bool CGuiManager::LoadInterfaceSlot(int slot, const char* path)
{
    (void)slot;
    (void)path;
    return false;
}

void CGuiManager::InitInterface(int slot)
{
    (void)slot;
}

void CGuiManager::ReleaseCurrentInterface()
{
}

void CGuiManager::StopInterfaceSounds()
{
}

CBaseGui* CGuiManager::GetControl(int slot, const char* name) const
{
    (void)slot;
    (void)name;
    return nullptr;
}

CBaseGui* CGuiManager::FindControlDeep(int slot, const char* name) const
{
    (void)slot;
    (void)name;
    return nullptr;
}

CBaseGui* CGuiManager::FindControlRecursive(int slot, const char* name) const
{
    (void)slot;
    (void)name;
    return nullptr;
}

CBaseGui* CGuiManager::GetChildDeep(int slot, const char* name) const
{
    (void)slot;
    (void)name;
    return nullptr;
}

void CGuiManager::CollectControlsByType(int slot, int kind, std::vector<CBaseGui*>& out) const
{
    (void)slot;
    (void)kind;
    (void)out;
}

CInterface* CGuiManager::GetInterfaceById(int id) const
{
    (void)id;
    return nullptr;
}

CBaseGui* CGuiManager::FindElement(const std::string& uniqueName) const
{
    (void)uniqueName;
    return nullptr;
}

void CGuiManager::SetVisibleByUniqueName(const std::string& uniqueName, bool visible)
{
    (void)uniqueName;
    (void)visible;
}

void CGuiManager::RegisterElement(CBaseGui* element)
{
    (void)element;
}

void CGuiManager::UnregisterElement(int uniqueId, const CBaseGui* element)
{
    (void)uniqueId;
    (void)element;
}

CBaseGui* CGuiManager::GetParentElement(const CBaseGui* element) const
{
    (void)element;
    return nullptr;
}

CBaseGui* CGuiManager::FindGuiElement(const char* name) const
{
    (void)name;
    return nullptr;
}

int CGuiManager::GetBlockingDialogCount() const
{
    return -1;
}

CXDialog* CGuiManager::GetTopDialog(bool blockingOnly) const
{
    (void)blockingOnly;
    return nullptr;
}

void CGuiManager::OnChar(int character)
{
    (void)character;
}

void CGuiManager::OnKey(int keyCode)
{
    (void)keyCode;
}

void CGuiManager::ForgetElement(const CBaseGui* element)
{
    (void)element;
}

int CGuiManager::NextUniqueId()
{
    return -1;
}

int CGuiManager::PeekNestedId()
{
    return -1;
}

int CGuiManager::TakeNestedId()
{
    return -1;
}

int CGuiManager::RegisterNested(CInterface* nested)
{
    (void)nested;
    return -1;
}

std::unique_ptr<CGuiManager> g_guiManager;
std::atomic<float> g_guiLoadingShare{0.0f};
float (*g_pOtherLoadingShares)() = nullptr;
